#pragma once
// Puts the desktop host's pieces on screen over the game, through the frame's draw list, and
// takes presses on their buttons: the stand-in video, the purchase dialog, the rating prompt,
// the solution sheet and the toasts.

#include <limits>
#include <memory>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "host/HostOverlay.h"

namespace engine {
class Texture2D;
class World;
}

namespace tamblin::host {

class HostOverlayView {
public:
    // Above every sorting layer the game uses.
    static constexpr int SortingLayer = std::numeric_limits<int>::max();

    // Where the buttons are on a screen of the given size (pixels, origin bottom-left).
    struct Layout {
        engine::ScreenRect screen;
        engine::ScreenRect adSkip;
        engine::ScreenRect dialog;          // the purchase dialog's panel
        engine::ScreenRect purchaseOk;
        engine::ScreenRect purchaseCancel;
        engine::ScreenRect prompt;          // the rating prompt's panel
        engine::ScreenRect rate;
        engine::ScreenRect later;
        engine::ScreenRect sheet;           // the solution sheet's panel
        engine::ScreenRect sheetImage;
        engine::ScreenRect sheetClose;
        engine::ScreenRect sheetReplayClose;  // with a replay to play: Close beside Play replay
        engine::ScreenRect sheetPlay;
        engine::ScreenRect toast;
    };
    static Layout LayoutFor(int width, int height);

    // Draws at the world's Render phase and takes the presses and back keys meant for its
    // pieces out of the world's input; `world` and `overlay` must outlive the view.
    HostOverlayView(engine::World& world, HostOverlay& overlay);
    ~HostOverlayView();
    HostOverlayView(const HostOverlayView&) = delete;
    HostOverlayView& operator=(const HostOverlayView&) = delete;

    // This frame's pieces, topmost last.
    void Draw(engine::DrawList& list) const;
    // A press at `p`: the topmost open piece takes it; true when one did (modal pieces take
    // every press, their buttons act).
    bool Press(engine::Vec2 p);
    // The back key: the topmost open piece takes it (the purchase is cancelled, the prompt put
    // off, the sheet closed; the video plays on); true when one did.
    bool Back();

private:
    // True when `event` belongs to the pieces: a press they took, or the rest of its gesture.
    bool Take(const engine::InputEvent& event);
    // The sheet's screenshot as a live texture, decoded once per path; null while unreadable.
    const engine::Texture2D* Screenshot(const std::string& path) const;

    engine::World& world_;
    HostOverlay& overlay_;
    int drawHook_ = 0;
    bool mouseTaken_ = false;
    std::set<int> fingersTaken_;
    mutable std::string screenshotPath_;
    mutable std::shared_ptr<engine::Texture2D> screenshot_;
};

}  // namespace tamblin::host
