#pragma once
// Shows the level interface as a level in play would, for the preview scenes (screenshots, look
// checks): fits the camera to the level width, sets the interface up for a level, charges a drawn
// length and puts up a guide when asked.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tamblin {

class LevelUI;

class LevelUIPreview final : public engine::Component {
public:
    enum class Guide { None = 0, Hint = 1, Ink = 2 };

    engine::Ref<LevelUI> levelUI;
    int levelId = 12;
    int levelOrder = 12;
    float drawnLength = 0.0f;  // world units
    Guide guide = Guide::None;
    bool nudge = false;

    void Start() override;
};

}  // namespace tamblin
