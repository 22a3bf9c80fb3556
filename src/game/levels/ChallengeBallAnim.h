#pragma once
// A decoration of the challenge pages: every three seconds a light flares up behind the ball
// while the ball rocks. It runs on real time, so it moves while a dialog holds the game.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace tamblin {

class ChallengeBallAnim final : public engine::Component {
public:
    static constexpr double Pause = 3.0;
    static constexpr float FlareScale = 1.2f;
    static constexpr float FlareAngle = 55.0f;
    static constexpr float FadeAngle = 80.0f;
    static constexpr float RockAngle = 15.0f;

    engine::Ref<engine::Image> ball;
    engine::Ref<engine::Image> light;

    void Start() override;
    void OnDestroy() override { anim_.Kill(); }

private:
    engine::Sequence anim_;
};

}  // namespace tamblin
