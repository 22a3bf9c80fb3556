/*
 * Reads a value once, when the tween starts, and writes eased values between it and the end, with
 * Set dropping writes once the target is gone.
 */
#include "engine/tween/ValueTween.h"

namespace engine::detail {

namespace {
// Does not clamp: t of 1.1 from 0 to 10 gives 11, as an ease that overshoots needs.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
}  // namespace

template <TweenableValue T>
void ValueTween<T>::Startup() {
    if (targetLost() || !getter_) return;
    start_ = getter_();
    if (resolver_) resolver_(start_, end_);
}

template <TweenableValue T>
void ValueTween<T>::Set(T value) {
    if (targetLost() || !setter_) return;
    setter_(value);
}

template <TweenableValue T>
void ValueTween<T>::Apply(double, double to, bool) {
    // Also keeps the division below from meeting a zero duration.
    if (duration_ <= 0.0 || to >= duration_) {
        Set(end_);  // exact, whatever the ease
        return;
    }
    float t = static_cast<float>(to / duration_);
    Set(Lerp(start_, end_, EaseValue(ease_, t, overshoot_)));
}

template <TweenableValue T>
void ValueTween<T>::RewindContent() {
    Set(start_);
}

template <TweenableValue T>
void ValueTween<T>::Release() {
    getter_ = nullptr;
    setter_ = nullptr;
    resolver_ = nullptr;
    TweenCore::Release();
}

// A new value type needs a line here, one in the header and a Lerp overload.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace engine::detail
