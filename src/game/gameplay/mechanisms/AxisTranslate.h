#pragma once
// The movers that shuttle their body along one world axis between `min` and `max` at `speed`,
// turning once they reach or pass either bound. Also the turn rule and body lookup all movers share.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

namespace tamblin {

class AxisTranslate : public engine::Component {
public:
    float speed = 5.0f;  // world units a second
    float max = 0.0f;
    float min = 0.0f;
    float direction = 1.0f;

    void Awake() override;
    void FixedUpdate() override;

    // The direction (+1 or -1) of a mover at `at` between `low` and `high` going `direction` now:
    // up from the low end, down from the high end, unchanged between.
    static float Turn(float at, float low, float high, float direction);
    // The mover's own body; null (logged) when its object has none.
    static engine::Rigidbody2D* BodyOf(const engine::Component& mover, const char* kind);

protected:
    AxisTranslate(bool vertical, const char* kind) : vertical_(vertical), kind_(kind) {}

private:
    bool vertical_;
    const char* kind_;
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace tamblin
