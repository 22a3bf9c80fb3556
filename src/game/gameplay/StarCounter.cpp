#include "game/gameplay/StarCounter.h"

#include <string>

#include "game/gameplay/CountText.h"
#include "game/levels/GameRecord.h"

namespace tamblin {

CountText* StarCounter::Label() const {
    if (countText) return dynamic_cast<CountText*>(countText.get());
    return gameObject().GetComponent<CountText>();
}

void StarCounter::SetStars() {
    if (CountText* label = Label()) label->SetCountText(std::to_string(GameRecord::GetStarsCollected()));
}

}  // namespace tamblin
