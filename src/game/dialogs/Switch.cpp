/*
 * Keeps one flag and draws it: Reset and Toggle change isOn, and Redraw then brings the images in
 * line with it.
 */
#include "game/dialogs/Switch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tamblin {

void Switch::Reset(bool on) {
    isOn = on;
    if (bgImage) bgImage->gameObject().SetActive(true);
    Redraw();
}

void Switch::Toggle() {
    isOn = !isOn;
    Redraw();
}

engine::Button* Switch::button() const { return GetComponent<engine::Button>(); }

void Switch::Redraw() {
    if (bgImage) bgImage->sprite = isOn ? onBgSprite : offBgSprite;
    // The two handles get opposite states, so one shows at a time.
    if (onHandleImage) onHandleImage->gameObject().SetActive(isOn);
    if (offHandleImage) offHandleImage->gameObject().SetActive(!isOn);
}

}  // namespace tamblin
