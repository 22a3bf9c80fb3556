#pragma once
// Shows the total number of stars the player has collected, as a plain decimal number.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace tamblin {

class StarCounter : public engine::Component {
public:
    // The label; when unset, the text widget on the same object.
    engine::Ref<engine::Text> countText;

    void Start() override { SetStars(); }
    // Writes the stars collected over all level orders; does nothing without a label.
    void SetStars();
};

}  // namespace tamblin
