#pragma once
// Shows the total number of stars the player has collected, as a plain decimal number.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tamblin {

class CountText;

class StarCounter : public engine::Component {
public:
    // A component that is a CountText; when unset, the one on the same object is used.
    engine::Ref<engine::Component> countText;

    void Start() override { SetStars(); }
    // Writes the stars collected over all level orders; does nothing without a label.
    void SetStars();

private:
    CountText* Label() const;
};

}  // namespace tamblin
