#pragma once
// Sizes its own widget to its minimum or preferred layout size along either axis: a scroll view's
// content that grows with what it holds.

#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace engine
