#pragma once
// A tween of one value, read and written through a getter and a setter: from the value the getter
// gives when the tween is first reached, to a fixed end value, along an ease.
// Internal to the engine: only src/engine includes it (tests may).

#include <concepts>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// The value types a tween can move.
template <class T>
concept TweenableValue =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

namespace detail {

template <TweenableValue T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the start and end values once the start is known (rotations take the short way round
    // this way).
    using Resolver = std::function<void(T& start, T& end)>;

    ValueTween(Getter getter, Setter setter, T end, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration_ = duration > 0.0 ? duration : 0.0;
    }

    void SetEase(Ease ease, float overshoot) override {
        ease_ = ease;
        overshoot_ = overshoot;
    }
    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    void Release() override;

protected:
    void Startup() override;
    void Apply(double from, double to, bool fresh) override;
    void RewindContent() override;

private:
    void Set(T value);

    Getter getter_;
    Setter setter_;
    Resolver resolver_;
    T start_{};
    T end_{};
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

}  // namespace detail
}  // namespace engine
