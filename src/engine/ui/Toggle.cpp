/*
 * Flips an on/off state on click and writes it into the graphic's alpha, repeating that each frame
 * so direct writes to the state show too.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ShowState();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowState() const {
    if (graphic) graphic->color.a = isOn ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace engine
