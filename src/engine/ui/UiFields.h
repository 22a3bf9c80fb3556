#pragma once
// Reading the widget value types from scene JSON. Included before the component registry, so its
// field binders find these readers.

#include <nlohmann/json.hpp>

#include "engine/scene/FieldValue.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::field {

// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
bool Read(const nlohmann::json& j, RectOffset& out, const RefResolver&);
// [x, y, width, height].
bool Read(const nlohmann::json& j, Rect& out, const RefResolver&);
// {"normalColor": .., "highlightedColor": .., "pressedColor": .., "disabledColor": ..,
//  "colorMultiplier": .., "fadeDuration": ..}, any of them.
bool Read(const nlohmann::json& j, ColorBlock& out, const RefResolver& refs);

}  // namespace engine::field
