#pragma once
// The interface over a challenge round (on the challenge scene's canvas): the round, the back and
// restart buttons, the mark of unlimited ink, and two bursts of confetti when the ball reaches the
// goal.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/core/AppEvent.h"

namespace engine {
class Button;
class ParticleBurst;
class Text;
}  // namespace engine

namespace tamblin {

class ChallengeHUD final : public engine::Component {
public:
    // Where the win's bursts go off: this share of the screen's height, from the bottom.
    static constexpr float BurstHeight = 0.8f;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Text> roundText;
    engine::Ref<engine::ParticleBurst> system;
    engine::Ref<engine::ParticleBurst> system1;

    // Wires the buttons that are there and shows "ROUND {round}".
    void SetupUIElements(int round);
    // Takes the buttons' listeners and the win handler off again; runs once.
    void Dispose();
    void OnDestroy() override { Dispose(); }

    void OnBackClicked();
    void OnRestartClicked();
    void OnShowCoinWinHandler(AppEvent<>& evt);

private:
    engine::ListenerId backListener_ = 0;
    engine::ListenerId restartListener_ = 0;
    bool wired_ = false;
};

}  // namespace tamblin
