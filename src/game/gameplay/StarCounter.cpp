/*
 * Reads the collected total afresh on each SetStars call; a later change shows only after another
 * call.
 */
#include "game/gameplay/StarCounter.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/levels/GameRecord.h"

namespace tamblin {

void StarCounter::SetStars() {
    engine::Text* label = countText ? countText.get() : GetComponent<engine::Text>();
    if (label) label->text = std::to_string(GameRecord::GetStarsCollected());
}

}  // namespace tamblin
