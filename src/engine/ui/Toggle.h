#pragma once
// A selectable that flips between on and off when clicked, showing `graphic` (a check mark)
// only while on, and tells its listeners the new state.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    // Sets the state; listeners hear of a change unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override { ShowState(); }
    void LateUpdate() override { ShowState(); }

private:
    void ShowState() const;
};

}  // namespace engine
