#pragma once
// Shuttles its body up and down between the world y bounds `min` and `max`.

#include "game/gameplay/mechanisms/AxisTranslate.h"

namespace tamblin {

class VerticalTranslate final : public AxisTranslate {
public:
    VerticalTranslate() : AxisTranslate(true, "VerticalTranslate") {}
};

}  // namespace tamblin
