/*
 * Picks the icon's sprite by its state; without an image or the needed sprite it warns and leaves
 * the picture unchanged.
 */
#include "game/gameplay/Star.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"

namespace tamblin {

void Star::SetStat(bool isEmpty) {
    size_t index = isEmpty ? 1 : 0;
    if (!statImage || index >= sprites.size()) {
        engine::Log::Warning("Star '{0}' has no image or no sprite {1}", gameObject().name, index);
        return;
    }
    statImage->sprite = sprites[index];
}

}  // namespace tamblin
