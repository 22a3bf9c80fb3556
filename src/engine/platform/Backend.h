#pragma once
// What a display needs from the machinery under it: an SDL renderer to draw each frame on,
// the window's events, and presenting the finished frame.

struct SDL_Renderer;

namespace engine {

class Input;

class Backend {
public:
    virtual ~Backend() = default;
    virtual SDL_Renderer* renderer() const = 0;  // owned by the backend
    // Moves pending events (pointer, touch, back key, resize, quit) into `input`.
    virtual void PumpEvents(Input& input) = 0;
    virtual bool quitRequested() const = 0;
    virtual void Present() = 0;
    virtual bool headless() const = 0;
};

}  // namespace engine
