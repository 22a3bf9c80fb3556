/*
 * Opens a window with its renderer and turns SDL's events into calls on Input. Create takes one
 * hold on SDL's video and event subsystems, which is given back on each later failure or by the
 * destructor. Size changes go to Screen, whose size PumpEvents then uses to convert pointer
 * positions. Events that spoil the shown picture set a flag that TakeRepaintRequest hands on once.
 */
#include "engine/platform/Backend_sdl2.h"

#include <SDL.h>

#include <cstring>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Create(const std::string& title, int width, int height) {
    // SDL counts these calls, so each return of null below needs its own matching
    // SDL_QuitSubSystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("No window: {0}", SDL_GetError());
        return nullptr;
    }
    // This has to follow the init: SDL names no current video driver before it.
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
    // The window's memory is shown as it is, not through a graphics-driver texture, whose driver
    // alone takes longer to load than the rest of the start; a renderer picked with
    // SDL_RENDER_DRIVER waits for the screen's refresh.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // Default priority lets an environment variable or a hint set at a higher priority win over
    // both values.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "1", SDL_HINT_DEFAULT);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Flags of 0 accept whichever renderer SDL can make.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        Log::Error("No renderer for the window: {0}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    // The renderer is asked what it is, because a driver named by SDL_RENDER_DRIVER is chosen
    // despite the software flag above. Only a software renderer lets surface() hand out the
    // window's memory.
    bool inMemory = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    std::unique_ptr<SdlBackend> backend(new SdlBackend(window, renderer, inMemory));
    // The real output size may differ from the width and height asked for, so Screen is set from
    // the renderer.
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
    // The reverse of the order in Create: the renderer belongs to the window, and the window needs
    // the video subsystem.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Fetched again on each call, since a resize makes the window's earlier surface invalid.
SDL_Surface* SdlBackend::surface() const { return inMemory_ ? SDL_GetWindowSurface(window_) : nullptr; }

int SdlBackend::refreshRate() const {
    SDL_DisplayMode mode{};
    // SDL itself reports 0 for an unspecified rate, which matches the 0 given on failure.
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

bool SdlBackend::TakeRepaintRequest() {
    // Reading clears the flag, so several events before one frame lead to a single repaint. It
    // starts out true, which covers the first frame.
    bool wanted = repaint_;
    repaint_ = false;
    return wanted;
}

void SdlBackend::UpdateScreenSize() {
    int w = 0;
    int h = 0;
    // If the query fails, Screen keeps the size it had.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::SetSize(w, h);
}

void SdlBackend::ToggleFullScreen() {
    // The desktop flag contains the plain full-screen bit, so either kind of full screen counts as
    // full here.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreenSize();
    repaint_ = true;
}

// Maps SDL's finger number to a small id that stays the same while the finger is down. With
// `allocate` false an unknown finger gives -1 and the map is left alone.
int SdlBackend::FingerId(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest id not in use, as a phone numbers its fingers.
    int id = 0;
    // The map is ordered by SDL's finger number, not by id, so the scan starts over after each
    // clash. With ids 1 and 0 in map order, 0 clashes, then 1 clashes, and the third scan finds 2
    // free.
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
    // Finger positions come as fractions of the window, not pixels: y 0.25 on a height of 800
    // becomes 600 from the bottom.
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
                // What the window showed is gone: the next frame is painted even if nothing changed.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    repaint_ = true;
                }
                break;
            case SDL_KEYDOWN:
                // Holding a key down sends repeats, which would queue back again and again or flip
                // full screen to and fro.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.QueueBack();
                if (e.key.keysym.sym == SDLK_F11) ToggleFullScreen();
                break;
            case SDL_MOUSEMOTION:
                // SDL also invents mouse events from touches. They are dropped here and for the
                // buttons below, since the same finger already arrives as a touch.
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
                // Movement of a finger whose press was not seen is ignored, so a Moved touch
                // follows a Began.
                if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
                    input.QueueTouch(id, TouchPhase::Moved, fingerPoint(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) {
                    input.QueueTouch(id, TouchPhase::Ended, fingerPoint(e.tfinger));
                    // Erased only after its id was used for Ended. The id is then free: with
                    // fingers 0 and 1 down, lifting 0 makes the next finger 0 again.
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
