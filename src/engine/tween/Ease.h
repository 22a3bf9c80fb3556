#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps onto its value.
// The numbering is the usual one of the standard ease list, so eases stored as numbers in scene and
// prefab files read the same as they do elsewhere.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Unset = 0,  // take the default ease
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The ease a tween has when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the back eases overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress at `t` (0 to 1). Every ease gives exactly 0 at 0 and 1 at 1; back and elastic
// leave the range in between. `overshoot` applies to the back eases only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "OutBack" -> Ease::OutBack; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
