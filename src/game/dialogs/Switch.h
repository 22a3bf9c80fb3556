#pragma once
// The on/off widget of the settings dialog: a button whose background sprite and handle show the
// state. Pressing it does nothing by itself; the dialog that owns it toggles it.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace tamblin {

class Switch : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> onHandleImage;
    engine::Ref<engine::Image> offHandleImage;
    std::string onBgSprite;   // image resource paths
    std::string offBgSprite;
    bool isOn = false;

    // Sets the state, shows the background and redraws.
    void Reset(bool on);
    void Toggle();
    bool IsOn() const { return isOn; }

    // The button on the switch's object; null when the asset has none.
    engine::Button* button() const;

private:
    void Redraw();
};

}  // namespace tamblin
