/*
 * Turns a transition type into its name; a value outside the enumeration also gives "None".
 */
#include "game/shell/TransitionType.h"

namespace tamblin {

const char* TransitionName(TransitionType type) {
    switch (type) {
        case TransitionType::None: return "None";
        case TransitionType::Flash: return "Flash";
        case TransitionType::CutOut: return "CutOut";
    }
    return "None";
}

}  // namespace tamblin
