#pragma once
// The general tween: any float, Vec2, Vec3 or Color reached through a getter and a setter.
//
//   TweenTo(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 0.3);
//
// The start value is read when the tween is first reached (after its delay, or when its sequence
// gets to it), not when it is made. `target` ties the tween to an object: once that object is
// destroyed, the tween stops and its setter is never called again (null: tied to nothing).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Non-deduced, so that the value type comes from the end value and lambdas convert.
template <class T>
using TweenGetter = std::type_identity_t<std::function<T()>>;
template <class T>
using TweenSetter = std::type_identity_t<std::function<void(T)>>;

template <TweenableValue T>
Tween TweenTo(Object* target, TweenGetter<T> getter, TweenSetter<T> setter, T end, double duration) {
    return Launch(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration),
                  target);
}

}  // namespace engine
