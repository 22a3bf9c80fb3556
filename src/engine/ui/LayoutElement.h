#pragma once
// Sizes a widget asks of the layout group it sits in: minimum, preferred and flexible (a share of
// the space left over), per axis. A negative value means "not set"; ignoreLayout takes the widget
// out of its parent's layout altogether.

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine
