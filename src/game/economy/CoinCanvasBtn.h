#pragma once
// The two buttons of a coin display, the coin and the number: both open the shop on its coins tab.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/dialogs/ButtonWiring.h"

namespace engine {
class Button;
}

namespace tamblin {

class CoinCanvasBtn : public engine::Component {
public:
    static constexpr int CoinsTab = 1;

    engine::Ref<engine::Button> CoinBtn;
    engine::Ref<engine::Button> CoinTextBtn;

    void Start() override;
    void OnDestroy() override { buttons_.UnwireAll(); }

    void OnBtnClicked();

private:
    ButtonWiring buttons_;
};

}  // namespace tamblin
