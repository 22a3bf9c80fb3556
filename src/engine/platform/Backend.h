#pragma once
// What a display needs from the machinery under it: an SDL renderer to draw each frame on,
// the window's events, and presenting the finished frame.
// Internal to the engine: only src/engine includes it (tests may).

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Input;

class Backend {
public:
    virtual ~Backend() = default;
    virtual SDL_Renderer* renderer() const = 0;  // owned by the backend
    // The memory the renderer draws into, when there is such memory (headless, or a window drawn
    // without a graphics card); null otherwise. It may change from frame to frame (a resized window).
    virtual SDL_Surface* surface() const { return nullptr; }
    // Frames a second of the screen shown on, or 0 when unknown.
    virtual int refreshRate() const { return 0; }
    // Whether the shown frame was lost (uncovered, resized) since the last call.
    virtual bool TakeRepaintRequest() { return false; }
    // Moves pending events (pointer, touch, back key, resize, quit) into `input`.
    virtual void PumpEvents(Input& input) = 0;
    virtual bool quitRequested() const = 0;
    virtual void Present() = 0;
    virtual bool headless() const = 0;
};

}  // namespace engine
