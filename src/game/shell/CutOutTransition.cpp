#include "game/shell/CutOutTransition.h"

#include <algorithm>

#include "game/shell/ScreenDraw.h"

namespace tamblin {

namespace {

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

void CutOutTransition::OnEnter() {
    KillTween();
    maskImage = {OpenScale, OpenScale, 0.0f};
    const engine::Vec3 from = maskImage, to{1.0f, 2.0f, 0.0f};
    Play(Duration, [this, from, to](float t) { maskImage = Lerp(from, to, t); }, [this] { Finish(OnEnterDidFinish); });
}

void CutOutTransition::OnExit() {
    KillTween();
    const engine::Vec3 from = maskImage, to{OpenScale, OpenScale, OpenScale};
    Play(Duration, [this, from, to](float t) { maskImage = Lerp(from, to, t); }, [this] { Finish(OnExitDidFinish); });
}

void CutOutTransition::Draw() const {
    // The window grows from nothing at scale 1 to more than the screen at 9.5.
    const engine::ScreenRect screen = ScreenDraw::FullScreen();
    const float unit = screen.height / (OpenScale - 1.0f);
    const float w = std::max(0.0f, (maskImage.x - 1.0f) * unit), h = std::max(0.0f, (maskImage.y - 1.0f) * unit);
    const float left = (screen.width - w) / 2.0f, bottom = (screen.height - h) / 2.0f;
    const engine::Color ink = engine::Color::Black();
    const int layer = ScreenDraw::TransitionLayer;
    ScreenDraw::Rect({0.0f, 0.0f, screen.width, bottom}, ink, layer);
    ScreenDraw::Rect({0.0f, bottom + h, screen.width, screen.height - bottom - h}, ink, layer);
    ScreenDraw::Rect({0.0f, bottom, left, h}, ink, layer);
    ScreenDraw::Rect({left + w, bottom, screen.width - left - w, h}, ink, layer);
}

}  // namespace tamblin
