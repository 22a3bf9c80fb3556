/*
 * Maps each difficulty to a fixed text with static lifetime, so callers need not free or copy it.
 */
#include "game/levels/DifficulityType.h"

namespace tamblin {

const char* DifficulityName(DifficulityType difficulity) {
    switch (difficulity) {
        case DifficulityType::None: return "None";
        case DifficulityType::Easy: return "Easy";
        case DifficulityType::Normal: return "Normal";
        case DifficulityType::Hard: return "Hard";
        case DifficulityType::All: return "All";
    }
    // Reached for a value outside the enumerators, such as one from a cast.
    return "None";
}

}  // namespace tamblin
