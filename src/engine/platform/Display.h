#pragma once
// The screen the game draws on: a desktop window or, headless, an off-screen surface. The app
// opens one, attaches the world, and runs its loop:
//
//   auto display = engine::Display::Open({.headless = !engine::Display::CanOpenWindow()});
//   display->Attach(world);                       // draws at every frame's Paint phase
//   while (!display->quitRequested()) {
//       display->PumpEvents(world.input());
//       world.Frame(dt);
//       display->Present();
//   }
//   display->SaveScreenshot("last.png");          // the last frame, in both modes
//
// A window paints every frame that shows something new and keeps showing the last one otherwise,
// so a screen where nothing moves costs next to nothing. Headless, a frame is painted only when its pixels are read
// (ReadPixels, SaveScreenshot, at the end of the frame or after it), unless asked to paint every
// frame: the attached world then skips its Render phase too, so nothing is drawn that nobody sees.
//
// A frame is the main camera's background, then every world renderer's commands and the
// frame's draw list (FrameDrawList: canvases and other sources add to it up to the Render
// phase), sorted together by sorting layer and order.

#include <filesystem>
#include <memory>
#include <optional>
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
struct VideoFrame;

struct DisplayOptions {
    bool headless = false;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::string title = "Tamblin";
    bool audio = true;  // a window opens the audio device (silent when there is none); headless never does
    // Headless: shapes are blended straight into the off-screen memory; false sends them through
    // the renderer as a window does (same picture, slower).
    bool directFill = true;
    // Headless: paint every frame rather than only the frames whose pixels are read.
    bool paintEveryFrame = false;
};

class Display {
public:
    // Whether a desktop window can be opened here (a display server is reachable). When it can,
    // the connection stays open for the window that Open makes next.
    static bool CanOpenWindow();
    // Opens a window or an off-screen surface and sets the screen size; null (logged) on failure.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    // The display opened last that still exists, or null.
    static Display* Current();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Draws `world` at each of its frames' Paint phase (after the Render phase, before end-of-frame
    // routines, which can then read the frame), or when that frame is read. Either may outlive the other.
    void Attach(World& world);

    // Moves the window's pending events (mouse, touch, back key, resize, quit) into `input`.
    void PumpEvents(Input& input);
    // Draws `world` now: its renderers and its frame's draw list, over the main camera's background.
    void Render(World& world);
    // Draws a prepared list on a cleared screen.
    void Draw(const DrawList& list, Color background);
    // Shows the drawn frame, when one was drawn since the last (a no-op flush when headless).
    void Present();
    // Frames a second of the screen the window is on; 0 when unknown (and headless).
    int refreshRate() const;

    // The screen rectangle (pixels from the bottom-left) of the frame drawn last, as an opaque texture.
    // An attached world's frame that is waiting to be painted is painted first.
    std::shared_ptr<Texture2D> ReadPixels(const ScreenRect& rect);
    // The last drawn frame as a PNG file, replaced atomically; false (logged) on failure.
    bool SaveScreenshot(const std::filesystem::path& path);
    // The whole frame drawn last, as it lies in memory (rows from the top), into `frame`, whose
    // buffer is reused; with `step` above 1 only every step-th pixel of every step-th row (a
    // smaller copy for a smaller video). An attached world's frame that is waiting to be painted
    // is painted first. False when there is nothing to copy: the renderer's own frame was
    // presented since it was drawn.
    bool CopyFrame(VideoFrame& frame, int step = 1);

    bool quitRequested() const;
    bool headless() const;
    // The world renderers' commands of the frame drawn last.
    const DrawList& worldList() const { return worldList_; }

private:
    Display(std::unique_ptr<Backend> backend, bool ownsAudio, bool directFill, bool paintOnDemand);
    // A world of `token` (expired once the world is gone) reached its Paint phase.
    void OnPaintPhase(const std::shared_ptr<World*>& token);
    void PaintPending();
    void PaintIfChanged(World& world);
    // The world renderers' commands into worldList_ (and a skipped Render phase run); the background.
    Color DrawWorld(World& world);
    void Paint(World& world, Color background);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<DrawListPainter> painter_;
    DrawList worldList_;
    bool ownsAudio_;
    bool directFill_;
    bool paintOnDemand_;
    bool presentDue_ = false;
    std::optional<uint64_t> shownDigest_;  // of the frame a window shows, when painted by PaintIfChanged
    std::vector<std::weak_ptr<World*>> attached_;
    // On demand: the world whose frame reached its Paint phase unpainted, and that frame.
    std::weak_ptr<World*> unpainted_;
    uint64_t unpaintedFrame_ = 0;
    // Frame hooks hold a weak copy, so a world that outlives the display draws nothing.
    std::shared_ptr<Display*> self_;
};

}  // namespace engine
