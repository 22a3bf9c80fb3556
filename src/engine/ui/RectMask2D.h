#pragma once
// Clips the drawing of everything below it to its rectangle, and pointer hits with it: the
// viewport of a scroll view.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
