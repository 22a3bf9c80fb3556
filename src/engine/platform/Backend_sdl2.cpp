#include "engine/platform/Backend_sdl2.h"

#include <SDL.h>

#include <cstring>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("No window: {0}", SDL_GetError());
        return nullptr;
    }
    if (!DriverShowsWindows()) {
        Log::Error("No window: no display server answered (video driver '{0}')", SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error("No window: {0}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("No renderer for the window: {0}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<SdlBackend> backend(new SdlBackend(window, renderer));
    backend->UpdateScreenSize();
    return backend;
}

bool SdlBackend::DriverShowsWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers "open" windows that nobody can see.
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
           SDL_GetNumVideoDisplays() > 0;
}

SdlBackend::~SdlBackend() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::UpdateScreenSize() {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::SetSize(w, h);
}

void SdlBackend::ToggleFullScreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreenSize();
}

int SdlBackend::FingerId(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest id not in use, as a phone numbers its fingers.
    int id = 0;
    for (bool taken = true; taken; ) {
        taken = false;
        for (const auto& [finger, used] : fingers_) {
            if (used == id) {
                taken = true;
                ++id;
                break;
            }
        }
    }
    fingers_[sdlFinger] = id;
    return id;
}

void SdlBackend::PumpEvents(Input& input) {
    // SDL's y runs down from the top; the engine's runs up from the bottom.
    auto point = [](float x, float y) { return Vec2{x, static_cast<float>(Screen::height()) - y}; };
    auto fingerPoint = [](const SDL_TouchFingerEvent& f) {
        return Vec2{f.x * static_cast<float>(Screen::width()), (1.0f - f.y) * static_cast<float>(Screen::height())};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.QueueBack();
                if (e.key.keysym.sym == SDLK_F11) ToggleFullScreen();
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.QueueMouseMove(point(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.QueueMouseDown(point(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.QueueMouseUp(point(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
                input.QueueTouch(FingerId(e.tfinger.fingerId, true), TouchPhase::Began, fingerPoint(e.tfinger));
                break;
            case SDL_FINGERMOTION:
                if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
                    input.QueueTouch(id, TouchPhase::Moved, fingerPoint(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) {
                    input.QueueTouch(id, TouchPhase::Ended, fingerPoint(e.tfinger));
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            default:
                break;
        }
    }
}

void SdlBackend::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
