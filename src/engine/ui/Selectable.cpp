/*
 * Works out whether a pressable widget is normal, highlighted, pressed or disabled, and fades its
 * graphic's tint to match. Pointer events set two flags, the state is derived afresh from them and
 * from interactability, and Transit starts a fade when it differs from the state last shown.
 * Update repeats that check each frame before advancing the fade.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority. A press still counts as pressed after the pointer
    // has left the widget, until the release.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::target() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

Color Selectable::StateColor(SelectionState state) const {
    Color c = colors.normalColor;
    switch (state) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    float m = colors.colorMultiplier;
    // A multiplier above 1 brightens up to the cap: 0.8 times 2 gives 1.0.
    return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
}

void Selectable::Transit(bool instant) {
    SelectionState state = currentSelectionState();
    if (hasShown_ && state == shown_ && !instant) return;
    shown_ = state;
    hasShown_ = true;
    Graphic* g = target();
    if (transition != Transition::ColorTint || !g) return;
    // Starting from the tint on display lets a fade that is interrupted halfway turn without a
    // jump.
    fadeFrom_ = g->tint;
    fadeTo_ = StateColor(state);
    fadeElapsed_ = 0.0f;
    fadeLength_ = instant ? 0.0f : colors.fadeDuration;
    if (fadeLength_ <= 0.0f) g->tint = fadeTo_;
}

void Selectable::Awake() { Transit(true); }
void Selectable::OnEnable() { Transit(true); }

void Selectable::OnDisable() {
    // The flags are cleared before the colour is picked, so a widget disabled mid-press is left
    // with its normal or disabled colour.
    pointerDown_ = pointerInside_ = false;
    if (Graphic* g = target(); g && transition == Transition::ColorTint) g->tint = StateColor(currentSelectionState());
}

void Selectable::Update() {
    // Interactability can change from outside (a field, a canvas group); follow it.
    Transit(false);
    Graphic* g = target();
    if (!g || transition != Transition::ColorTint || fadeLength_ <= 0.0f || fadeElapsed_ >= fadeLength_) return;
    fadeElapsed_ += Time::unscaledDeltaTime();
    float t = std::min(1.0f, fadeElapsed_ / fadeLength_);
    g->tint = Color::Lerp(fadeFrom_, fadeTo_, t);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Transit(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Transit(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Transit(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking for interactability, so a widget disabled during a press does not
    // stay pressed.
    pointerDown_ = false;
    Transit(false);
}

}  // namespace engine
