#pragma once
// Reading eases and loop types from scene JSON, by number or by name ("OutBack", "Yoyo"). Include
// it where a component with such fields is registered.

#include <utility>

#include "engine/scene/FieldValue.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine::field {

template <>
struct EnumNames<Ease> {
    static constexpr const auto& kNames = kEaseNames;
};

template <>
struct EnumNames<LoopType> {
    static constexpr std::pair<const char*, LoopType> kNames[] = {{"Restart", LoopType::Restart},
                                                                  {"Yoyo", LoopType::Yoyo}};
};

}  // namespace engine::field
