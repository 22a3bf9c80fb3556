/*
 * Draws the host's pieces over the game and decides which input they keep from it. Draw and Press
 * compute the same layout from the current screen size, so buttons react where they are drawn,
 * also after a resize. Draw works from the lowest piece to the topmost, while Press and Back ask
 * from the topmost down and stop at the first that answers. Take receives input events through the
 * filter set in the constructor and remembers which gestures began on a piece, so that their ends
 * do not reach the game.
 */
#include "host/HostOverlayView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/media/Texture2D.h"
#include "engine/media/Textures.h"
#include "engine/render/FrameDrawList.h"
#include "engine/render/Screen.h"
#include "host/OverlayPainter.h"

namespace tamblin::host {

namespace {

using engine::Color;
using engine::ScreenRect;
using engine::Vec2;

constexpr Color Paper = Color::FromBytes(0xF4, 0xEF, 0xE3);
constexpr Color Ink = Color::FromBytes(0x2B, 0x2B, 0x2B);
constexpr Color Green = Color::FromBytes(0x3F, 0xA3, 0x4D);
constexpr Color Grey = Color::FromBytes(0x8A, 0x8A, 0x8A);
constexpr Color Dim = Color(0.0f, 0.0f, 0.0f, 0.55f);

// Stacking of the pieces, lowest first.
enum Order { SheetOrder = 1, PromptOrder, PurchaseOrder, AdOrder, ToastOrder };

// The origin is bottom-left, so a positive dy moves the rectangle up and a negative one down.
ScreenRect Centered(const ScreenRect& screen, float width, float height, float dy = 0.0f) {
    return {screen.x + (screen.width - width) / 2, screen.y + (screen.height - height) / 2 + dy, width, height};
}

// Two buttons side by side along the bottom of a panel: the left one and the right one.
std::pair<ScreenRect, ScreenRect> ButtonRow(const ScreenRect& panel, float s) {
    // The 60 covers a margin of 20 at each side and a gap of 20 between the buttons. A panel 460
    // wide at scale 1 gets buttons of 200, at 20 to 220 and 240 to 440 from its left edge.
    float w = (panel.width - 60 * s) / 2, h = 64 * s, y = panel.y + 24 * s;
    return {{panel.x + 20 * s, y, w, h}, {panel.x + panel.width - 20 * s - w, y, w, h}};
}

// A painter for one piece, above everything the game draws.
OverlayPainter Painter(engine::DrawList& list, int order) {
    return OverlayPainter(list, HostOverlayView::SortingLayer, order);
}

// Sizes are written for a 540x960 screen. The smaller ratio is used so that the pieces fit both
// ways: 1080x1200 gives min(2, 1.25) = 1.25.
float ScaleOf(const ScreenRect& screen) { return std::min(screen.width / 540.0f, screen.height / 960.0f); }

// Taken in turn, so a fourth stroke has the first colour again.
constexpr Color StrokeColors[] = {Ink, Color::FromBytes(0x1E, 0x88, 0xE5), Color::FromBytes(0x8E, 0x24, 0xAA)};

// The largest rectangle of the level picture's shape that fits in the box, centred.
ScreenRect FitPicture(const ScreenRect& box) {
    constexpr auto view = SolutionSheet::LevelPictureView;
    // The smaller ratio keeps the whole picture inside the box, and the space left over in the
    // other direction is split evenly on both sides.
    const float scale = std::min(box.width / view.width(), box.height / view.height());
    const float w = view.width() * scale, h = view.height() * scale;
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

// A solution's strokes over the level's picture drawn in `picture`, each a line of round dots in
// its own colour and numbered at its start.
void DrawStrokes(OverlayPainter& p, const std::vector<std::vector<Vec2>>& strokes, const ScreenRect& picture, float s) {
    constexpr auto view = SolutionSheet::LevelPictureView;
    const float scale = picture.width / view.width();
    // Maps a point of the level to screen pixels. One scale serves both axes, which relies on the
    // rectangle having the shape of the level picture's view, as FitPicture makes it.
    auto at = [&](Vec2 world) {
        return Vec2{picture.x + (world.x - view.left) * scale, picture.y + (world.y - view.bottom) * scale};
    };
    const float dot = 9 * s;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Color color = StrokeColors[i % std::size(StrokeColors)];
        const auto& points = strokes[i];
        for (std::size_t k = 0; k < points.size(); ++k) {
            // The last point is paired with itself. Its gap is 0, which still gives one step, so
            // the stroke's end gets its dot and a stroke of a single point is visible.
            const Vec2 a = at(points[k]), b = at(points[k + 1 < points.size() ? k + 1 : k]);
            const float gap = std::hypot(b.x - a.x, b.y - a.y);
            // Steps are about 0.4 of a dot apart, so the dots overlap into a line. At scale 1 a
            // dot is 9 wide, and a gap of 40 gives 40 / 3.6, cut to 11 steps.
            const int steps = std::max(1, static_cast<int>(gap / (dot * 0.4f)));
            for (int n = 0; n < steps; ++n) {
                // t stays below 1, because the next segment begins with a dot at this one's end.
                const float t = static_cast<float>(n) / static_cast<float>(steps);
                p.Rounded({a.x + (b.x - a.x) * t - dot / 2, a.y + (b.y - a.y) * t - dot / 2, dot, dot}, dot / 2, color);
            }
        }
        // An empty stroke has no first point to put a badge on. It still counts in the numbering,
        // since the badge shows the stroke's index plus one.
        if (points.empty()) continue;
        const Vec2 start = at(points.front());
        const ScreenRect badge{start.x - 18 * s, start.y + 10 * s, 36 * s, 36 * s};
        p.Rounded(badge, 18 * s, color);
        p.Text(std::to_string(i + 1), badge, 24 * s, Color::White(), true);
    }
}

}  // namespace

// Works every rectangle out, whether or not its piece is open. For 1080x1920 the scale is 2, so
// the purchase dialog is 920x600 with its corner at (80, 660).
HostOverlayView::Layout HostOverlayView::LayoutFor(int width, int height) {
    Layout l;
    l.screen = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    float s = ScaleOf(l.screen);
    l.adSkip = {l.screen.width - 150 * s, l.screen.height - 96 * s, 130 * s, 64 * s};
    l.dialog = Centered(l.screen, 460 * s, 300 * s);
    // ButtonRow returns the left button first, so the order in the tie puts Cancel on the left and
    // Buy on the right.
    std::tie(l.purchaseCancel, l.purchaseOk) = ButtonRow(l.dialog, s);
    l.prompt = Centered(l.screen, 420 * s, 220 * s, -120 * s);
    std::tie(l.later, l.rate) = ButtonRow(l.prompt, s);
    l.sheet = Centered(l.screen, 480 * s, 760 * s);
    l.sheetImage = {l.sheet.x + 40 * s, l.sheet.y + 120 * s, l.sheet.width - 80 * s, 500 * s};
    // The single Close button and the pair below share the bottom of the sheet. Draw and Press
    // must choose between them by the same HasReplay test.
    l.sheetClose = {l.sheet.x + (l.sheet.width - 200 * s) / 2, l.sheet.y + 24 * s, 200 * s, 64 * s};
    std::tie(l.sheetReplayClose, l.sheetPlay) = ButtonRow(l.sheet, s);
    l.toast = {(l.screen.width - 460 * s) / 2, 28 * s, 460 * s, 64 * s};
    return l;
}

HostOverlayView::HostOverlayView(engine::World& world, HostOverlay& overlay) : world_(world), overlay_(overlay) {
    // Both callbacks capture this view, so it must stay at its address until the destructor has
    // taken them back.
    drawHook_ = world_.AddFrameHook(engine::FramePhase::Render, [this] { Draw(engine::FrameDrawList(world_)); });
    world_.input().SetEventFilter([this](const engine::InputEvent& e) { return Take(e); });
}

HostOverlayView::~HostOverlayView() {
    world_.RemoveFrameHook(drawHook_);
    world_.input().SetEventFilter({});
}

// The pieces are tested independently because several can be open at once, and the order given to
// each painter sets how they stack.
void HostOverlayView::Draw(engine::DrawList& list) const {
    const Layout l = LayoutFor(engine::Screen::width(), engine::Screen::height());
    const float s = ScaleOf(l.screen);

    if (const auto& page = overlay_.sheet.page()) {
        OverlayPainter p = Painter(list, SheetOrder);
        p.Fill(l.screen, Dim);
        p.Rounded(l.sheet, 24 * s, Paper);
        ScreenRect title{l.sheet.x, l.sheet.y + l.sheet.height - 110 * s, l.sheet.width, 90 * s};
        p.Text("Solution of " + page->levelName, title, 34 * s, Ink, true);
        // A screenshot that loads is shown as it is. With no path, or one that fails to load, the
        // sheet falls back to the level's number, or to drawn strokes if there are any.
        if (const engine::Texture2D* shot = page->screenshot.empty() ? nullptr : Screenshot(page->screenshot)) {
            p.Image(shot->key(), l.sheetImage);
        } else if (page->strokes.empty()) {
            p.Fill(l.sheetImage, Color::White());
            p.Text("Level " + std::to_string(page->levelOrder), l.sheetImage, 30 * s, Grey);
        } else {
            const ScreenRect picture = FitPicture(l.sheetImage);
            const float edge = 3 * s;
            // The grey panel reaches 3 units beyond the picture on each side, and the white fill
            // over it leaves that much as a frame.
            p.Rounded({picture.x - edge, picture.y - edge, picture.width + 2 * edge, picture.height + 2 * edge}, 2 * edge, Grey);
            p.Fill(picture, Color::White());
            // Without a level picture the strokes are still drawn, on plain white.
            if (const engine::Texture2D* level = page->picture.empty() ? nullptr : Screenshot(page->picture)) {
                p.Image(level->key(), picture);
            }
            DrawStrokes(p, page->strokes, picture, s);
        }
        if (overlay_.sheet.HasReplay()) {
            p.Button(l.sheetReplayClose, "Close", Ink, s);
            p.Button(l.sheetPlay, "Play replay", Green, s);
        } else {
            p.Button(l.sheetClose, "Close", Ink, s);
        }
    }
    if (overlay_.rating.visible()) {
        OverlayPainter p = Painter(list, PromptOrder);
        p.Rounded(l.prompt, 24 * s, Paper);
        ScreenRect text{l.prompt.x, l.prompt.y + 100 * s, l.prompt.width, 100 * s};
        p.Text("Enjoying Tamblin? Rate it!", text, 30 * s, Ink, true);
        p.Button(l.later, "Later", Grey, s);
        p.Button(l.rate, "Rate", Green, s);
    }
    if (overlay_.purchase.pendingSku()) {
        OverlayPainter p = Painter(list, PurchaseOrder);
        p.Fill(l.screen, Dim);
        p.Rounded(l.dialog, 24 * s, Paper);
        ScreenRect title{l.dialog.x, l.dialog.y + l.dialog.height - 80 * s, l.dialog.width, 60 * s};
        p.Text(PurchaseDialog::Title, title, 34 * s, Ink, true);
        ScreenRect body{l.dialog.x + 24 * s, l.dialog.y + 100 * s, l.dialog.width - 48 * s, 110 * s};
        p.Text(overlay_.purchase.Text(), body, 24 * s, Ink);
        p.Button(l.purchaseCancel, "Cancel", Grey, s);
        p.Button(l.purchaseOk, "Buy", Green, s);
    }
    if (const auto& showing = overlay_.ad.showing()) {
        OverlayPainter p = Painter(list, AdOrder);
        p.Fill(l.screen, Color::FromBytes(0x1E, 0x24, 0x30));
        ScreenRect middle = Centered(l.screen, l.screen.width, 200 * s, 60 * s);
        p.Text(fmt::format("Video ad {0}", showing->viewId), middle, 44 * s, Color::White(), true);
        ScreenRect count = Centered(l.screen, l.screen.width, 80 * s, -80 * s);
        p.Text(fmt::format("Reward in {0} s", overlay_.ad.SecondsLeft()), count, 30 * s, Color::White());
        // The share of the video already run: with 45 of 180 frames left it is 0.75, and the green
        // bar covers three quarters of the grey one.
        float done = 1.0f - static_cast<float>(showing->framesLeft) / static_cast<float>(showing->totalFrames);
        ScreenRect bar{l.screen.x + 40 * s, l.screen.height / 2 - 160 * s, l.screen.width - 80 * s, 12 * s};
        p.Fill(bar, Grey);
        p.Fill({bar.x, bar.y, bar.width * done, bar.height}, Green);
        p.Button(l.adSkip, "Skip", Grey, s);
    }
    // Press never asks about toasts, so a press on one goes to whatever lies beneath it.
    if (const std::string* toast = overlay_.toasts.Current()) {
        OverlayPainter p = Painter(list, ToastOrder);
        // The radius is half the toast's height of 64, which makes its ends round.
        p.Rounded(l.toast, 32 * s, Ink.WithAlpha(0.85f));
        p.Text(*toast, l.toast, 26 * s, Color::White());
    }
}

// The returned pointer belongs to screenshot_, which the next load replaces, so callers use it at
// once and do not keep it.
const engine::Texture2D* HostOverlayView::Screenshot(const std::string& path) const {
    // A file that is not there yet is looked for again next frame, but reported once.
    if (path != screenshotPath_ || !screenshot_) {
        screenshot_ = engine::Textures::LoadFile(path);
        if (!screenshot_ && path != screenshotPath_) engine::Log::Warning("Screenshot '{0}' cannot be shown", path);
        // Set after the warning's test, which needs the previous path to see that this one is new.
        screenshotPath_ = path;
    }
    return screenshot_.get();
}

// The video, the purchase dialog and the sheet return true even when no button was hit, which
// keeps presses beside their buttons from the game. Each branch returns, so a press that closes
// one piece cannot also act on the piece below.
bool HostOverlayView::Press(Vec2 at) {
    const Layout l = LayoutFor(engine::Screen::width(), engine::Screen::height());
    if (overlay_.ad.showing()) {
        if (l.adSkip.Contains(at)) overlay_.ad.Skip();
        return true;
    }
    if (overlay_.purchase.pendingSku()) {
        if (l.purchaseOk.Contains(at)) overlay_.purchase.Confirm();
        if (l.purchaseCancel.Contains(at)) overlay_.purchase.Cancel();
        return true;
    }
    // The prompt takes presses inside its own panel only. One beside it goes on to the sheet, or
    // to the game when no sheet is open.
    if (overlay_.rating.visible() && l.prompt.Contains(at)) {
        if (l.rate.Contains(at)) overlay_.rating.Rate();
        if (l.later.Contains(at)) overlay_.rating.Later();
        return true;
    }
    if (overlay_.sheet.page()) {
        // The same choice as in Draw, so a press cannot hit a button that is not shown.
        if (overlay_.sheet.HasReplay()) {
            if (l.sheetPlay.Contains(at)) overlay_.sheet.PlayReplay();
            if (l.sheetReplayClose.Contains(at)) overlay_.sheet.Close();
        } else if (l.sheetClose.Contains(at)) {
            overlay_.sheet.Close();
        }
        return true;
    }
    return false;
}

// One key closes one piece, so with the prompt over the sheet the first back puts off the prompt
// and the second closes the sheet.
bool HostOverlayView::Back() {
    if (overlay_.ad.showing()) return true;
    if (overlay_.purchase.pendingSku()) {
        overlay_.purchase.Cancel();
        return true;
    }
    if (overlay_.rating.visible()) {
        overlay_.rating.Later();
        return true;
    }
    if (overlay_.sheet.page()) {
        overlay_.sheet.Close();
        return true;
    }
    return false;
}

bool HostOverlayView::Take(const engine::InputEvent& e) {
    using Kind = engine::InputEvent::Kind;
    switch (e.kind) {
        // The outcome is remembered because the press may close its piece, and the release must
        // still be taken afterwards.
        case Kind::MouseDown: return mouseTaken_ = Press(e.position);
        // Reads the flag and clears it, so one taken press accounts for one release.
        case Kind::MouseUp: return std::exchange(mouseTaken_, false);
        case Kind::MouseMove: return false;
        case Kind::Back: return Back();
        case Kind::Touch:
            if (e.phase == engine::TouchPhase::Began) {
                // A touch the pieces refuse is not recorded, so the rest of it goes to the game
                // even if the finger slides over a piece.
                if (!Press(e.position)) return false;
                fingersTaken_.insert(e.fingerId);
                return true;
            }
            if (!fingersTaken_.contains(e.fingerId)) return false;
            if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Canceled) {
                // The id is dropped when the touch ends. Otherwise a later touch with the same id
                // that began on the game would have its moves and end taken here.
                fingersTaken_.erase(e.fingerId);
            }
            return true;
    }
    return false;
}

}  // namespace tamblin::host
