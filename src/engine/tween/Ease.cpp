/*
 * Turns a linear progress into an eased one and translates eases to and from their names.
 * EaseValue settles both ends itself and hands only the open range between them to the formulas,
 * several of which miss 0 or 1 slightly or need that range. Most in-out eases are built from their
 * in curve by one mirroring helper.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // A quarter period of shift puts the sine at -1 when t is 1, so the negated product ends on 1.
    float s = period / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period));
}

float OutElastic(float t, float period) {
    float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

// In-out from an in curve: the in half scaled into the first half, its mirror into the second.
template <class In>
float InOut(float t, In in) {
    // With a square as the in curve, t = 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 -
    // 0.125 = 0.875. The halves join at 0.5 because the in curve gives 1 at 1.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) {
    float v = 1.0f;
    for (int i = 0; i < n; ++i) v *= t;
    return v;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }

float Curve(Ease ease, float t, float s) {
    switch (ease) {
        // Recurses once; the default ease must not itself be Unset, or this would not end.
        case Ease::Unset: return Curve(kDefaultEase, t, s);
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOut(t, [](float x) { return InPower(x, 2); });
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return InPower(x, 3); });
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return InPower(x, 4); });
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return InPower(x, 5); });
        // Gives about 0.001 at t = 0, so the exact start comes from EaseValue.
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: return InOut(t, [](float x) { return std::pow(2.0f, 10.0f * (x - 1.0f)); });
        // The root needs t within 0 to 1, which the clamping in EaseValue ensures.
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
        case Ease::InElastic: return InElastic(t, kElasticPeriod);
        case Ease::OutElastic: return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return InOut(t, [](float x) { return x <= 0.0f ? 0.0f : InElastic(x, kElasticInOutPeriod); });
        // Negative while t is below s / (s + 1), about 0.63 for the default overshoot.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // InOut halves the height of the dip. With the default overshoot the larger factor
            // deepens it from about 0.1 to 0.2, so after halving it is about 0.1 again.
            float s2 = s * 1.525f;
            return InOut(t, [s2](float x) { return x * x * ((s2 + 1.0f) * x - s2); });
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only by a number outside the enum, such as a bad cast, which then plays as linear.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // The formulas reach their end points only up to rounding; the ends are exact by definition.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t, overshoot);
}

// The match is exact, including upper and lower case.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [n, ease] : kEaseNames) {
        if (n == name) return ease;
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [name, e] : kEaseNames) {
        if (e == ease) return name;
    }
    // A value missing from the table reads the same as Ease::Unset.
    return "Unset";
}

}  // namespace engine
