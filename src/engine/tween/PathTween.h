#pragma once
// A tween along a path: straight segments from the position where the tween starts through every
// given point, at an even speed along the path's length.
// Internal to the engine: only src/engine includes it (tests may).

#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

class PathTween final : public TweenCore {
public:
    PathTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points,
              double duration);

    void SetEase(Ease ease, float overshoot) override {
        ease_ = ease;
        overshoot_ = overshoot;
    }
    void Release() override;

protected:
    void Startup() override;
    void Apply(double from, double to, bool fresh) override;
    void RewindContent() override;

private:
    Vec3 At(float progress) const;  // 0: the start, 1: the last point; clamped between
    void Set(Vec3 p);

    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    std::vector<Vec3> points_;      // the start position first, once started
    std::vector<float> distances_;  // along the path to each point
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
};

}  // namespace engine::detail
