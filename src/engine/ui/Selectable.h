#pragma once
// Base of the widgets the player presses (button, toggle, slider): whether it is interactable, and
// the colour tint it fades its target graphic to for the normal, highlighted (pointer over it),
// pressed and disabled states. Canvas groups above that are not interactable disable it too.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
enum class Transition { None = 0, ColorTint = 1 };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(0xF5, 0xF5, 0xF5);
    Color pressedColor = Color::FromBytes(0xC8, 0xC8, 0xC8);
    Color disabledColor = Color::FromBytes(0xC8, 0xC8, 0xC8, 0x80);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set

    // Interactable itself and under groups that allow interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    Graphic* target() const;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

private:
    Color StateColor(SelectionState state) const;
    void Transit(bool instant);

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool hasShown_ = false;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0.0f;
    float fadeLength_ = 0.0f;
};

}  // namespace engine
