#pragma once
// The turn rule the movers share, and how they find the body they drive.

namespace engine {
class Component;
class Rigidbody2D;
}  // namespace engine

namespace tamblin::shuttle {

// The direction (+1 or -1) for a mover at `at` between `low` and `high` going `direction` now:
// up from the low end, down from the high end, unchanged between.
inline float Turn(float at, float low, float high, float direction) {
    if (at <= low) return 1.0f;
    if (at >= high) return -1.0f;
    return direction;
}

// The mover's own body; null (logged) when its object has none.
engine::Rigidbody2D* BodyOf(const engine::Component& mover, const char* kind);

}  // namespace tamblin::shuttle
