#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps onto its value.
// The numbering is the usual one of the standard ease list, so eases stored as numbers in scene and
// prefab files read the same as they do elsewhere.

#include <optional>
#include <string_view>
#include <utility>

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

// Every ease by name, as scene files may write them.
inline constexpr std::pair<const char*, Ease> kEaseNames[] = {
    {"Unset", Ease::Unset},         {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},       {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},     {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},     {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},     {"OutQuint", Ease::OutQuint},     {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},       {"OutCirc", Ease::OutCirc},       {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},       {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},   {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
};

// "OutBack" -> Ease::OutBack; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
