#pragma once
// One end of a portal pair: the ball that enters shrinks into it, reappears at the other end and
// leaves moving as it came in. Both ends stay shut while a jump runs and for `resetTime` after.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tamblin {

class Portal final : public engine::Component {
public:
    static constexpr float kSpinSpeed = -270.0f;  // degrees a second of real time

    float animTime = 0.67f;   // seconds of each step of a jump: in, hold, out
    float resetTime = 0.67f;  // seconds the pair stays shut after the ball is out
    engine::Ref<Portal> otherPortal;
    bool jump = false;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    // Opens both ends again.
    void ResetOther();

private:
    void Carry(engine::Collider2D& ball);
};

}  // namespace tamblin
