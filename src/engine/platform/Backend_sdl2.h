#pragma once
// The desktop window: an SDL2 window (resizable, F11 toggles full screen) with a hardware
// renderer when there is one; mouse, touch fingers and the back key go to engine::Input.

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
    void PumpEvents(Input& input) override;
    bool quitRequested() const override { return quit_; }
    void Present() override;
    bool headless() const override { return false; }

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    void UpdateScreenSize();
    void ToggleFullScreen();
    int FingerId(int64_t sdlFinger, bool allocate);

    SDL_Window* window_;      // owned
    SDL_Renderer* renderer_;  // owned
    bool quit_ = false;
    std::map<int64_t, int> fingers_;  // SDL finger → engine finger id, while the finger is down
};

}  // namespace engine
