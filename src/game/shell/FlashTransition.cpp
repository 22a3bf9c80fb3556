#include "game/shell/FlashTransition.h"

#include "game/shell/ScreenDraw.h"

namespace tamblin {

void FlashTransition::OnEnter() {
    KillTween();
    targetImage = engine::Color::Black().WithAlpha(0.0f);
    Play(Duration, [this](float t) { targetImage.a = t; }, [this] { Finish(OnEnterDidFinish); });
}

void FlashTransition::OnExit() {
    KillTween();
    const float from = targetImage.a;
    Play(Duration, [this, from](float t) { targetImage.a = from * (1.0f - t); }, [this] { Finish(OnExitDidFinish); });
}

void FlashTransition::Draw() const { ScreenDraw::Rect(ScreenDraw::FullScreen(), targetImage, ScreenDraw::TransitionLayer); }

}  // namespace tamblin
