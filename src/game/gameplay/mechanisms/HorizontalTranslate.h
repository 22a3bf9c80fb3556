#pragma once
// Shuttles its body left and right between the world x bounds `min` and `max`.

#include "game/gameplay/mechanisms/AxisTranslate.h"

namespace tamblin {

class HorizontalTranslate final : public AxisTranslate {
public:
    HorizontalTranslate() : AxisTranslate(false, "HorizontalTranslate") {}
};

}  // namespace tamblin
