#pragma once
// The desktop window: an SDL2 window (resizable, F11 toggles full screen) painted in memory
// through SDL's software renderer, which starts at once and needs no graphics driver
// (SDL_RENDER_DRIVER picks another renderer); mouse, touch fingers and the back key go to engine::Input.
// Internal to the engine: only src/engine includes it (tests may).

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Backend.h"

struct SDL_Window;

namespace engine {

class SdlBackend final : public Backend {
public:
    // Null (logged) when no window can be opened, or none that anybody would see.
    static std::unique_ptr<SdlBackend> Create(const std::string& title, int width, int height);
    // Whether SDL's video driver in use shows its windows on a screen (not "dummy" or "offscreen").
    static bool DriverShowsWindows();
    ~SdlBackend() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    SDL_Surface* surface() const override;
    int refreshRate() const override;
    bool TakeRepaintRequest() override;
    void PumpEvents(Input& input) override;
    bool quitRequested() const override { return quit_; }
    void Present() override;
    bool headless() const override { return false; }

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool inMemory)
        : window_(window), renderer_(renderer), inMemory_(inMemory) {}
    void UpdateScreenSize();
    void ToggleFullScreen();
    int FingerId(int64_t sdlFinger, bool allocate);

    SDL_Window* window_;      // owned
    SDL_Renderer* renderer_;  // owned
    bool inMemory_;           // the renderer draws into the window's surface
    bool quit_ = false;
    bool repaint_ = true;
    std::map<int64_t, int> fingers_;  // SDL finger → engine finger id, while the finger is down
};

}  // namespace engine
