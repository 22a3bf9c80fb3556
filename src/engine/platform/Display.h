#pragma once
// The screen the game draws on: a desktop window or, headless, an off-screen surface. The app
// opens one, attaches the world, and runs its loop:
//
//   auto display = engine::Display::Open({.headless = !engine::Display::CanOpenWindow()});
//   display->Attach(world);                       // draws at every frame's Render phase
//   while (!display->quitRequested()) {
//       display->PumpEvents(world.input());
//       world.Frame(dt);
//       display->Present();
//   }
//   display->SaveScreenshot("last.png");          // the last frame, in both modes
//
// A frame is drawn into a DrawList: the main camera's background, then every world renderer
// and every draw source (the canvases), sorted by sorting layer and order.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {

class Backend;
class DrawListPainter;
class Input;
class Texture2D;
class World;

struct DisplayOptions {
    bool headless = false;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::string title = "Tamblin";
    bool audio = true;  // a window opens the audio device (silent when there is none); headless never does
};

class Display {
public:
    // Whether a desktop window can be opened here (a display server is reachable).
    static bool CanOpenWindow();
    // Opens a window or an off-screen surface and sets the screen size; null (logged) on failure.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    // The display opened last that still exists, or null.
    static Display* Current();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Draws `world` at each of its frames' Render phase (after LateUpdate, before end-of-frame
    // routines, which can then read the frame). Safe to outlive the world.
    void Attach(World& world);
    // Something else that adds to every frame's draw list (the canvases); runs after the world's
    // renderers. The id removes it again.
    int AddDrawSource(std::function<void(DrawList&)> source);
    void RemoveDrawSource(int id);

    // Moves the window's pending events (mouse, touch, back key, resize, quit) into `input`.
    void PumpEvents(Input& input);
    // Builds the frame's draw list from `world` and the draw sources and draws it now.
    void Render(World& world);
    // Draws a prepared list on a cleared screen.
    void Draw(const DrawList& list, Color background);
    // Shows the drawn frame (a no-op flush when headless).
    void Present();

    // The screen rectangle (pixels from the bottom-left) of the frame drawn last, as an opaque texture.
    std::shared_ptr<Texture2D> ReadPixels(const ScreenRect& rect);
    // The last drawn frame as a PNG file, replaced atomically; false (logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& path);

    bool quitRequested() const;
    bool headless() const;
    // The list of the frame being drawn, cleared at the start of each Render.
    const DrawList& drawList() const { return list_; }

private:
    Display(std::unique_ptr<Backend> backend, bool ownsAudio);

    struct Source {
        int id;
        std::function<void(DrawList&)> draw;
    };

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<DrawListPainter> painter_;
    DrawList list_;
    std::vector<Source> sources_;
    int nextSourceId_ = 1;
    bool ownsAudio_;
    // Frame hooks hold a weak copy, so a world that outlives the display draws nothing.
    std::shared_ptr<Display*> self_;
};

}  // namespace engine
