#pragma once
// The home screen: onward to the list of the current unlocking regime; the back key leaves the game.

#include "game/shell/PlainScreenController.h"

namespace tamblin {

class HomeController final : public PlainScreenController {
public:
    void Start() override;
    // Quits the application.
    void GoBack() override;

protected:
    std::string ForwardLabel() const override { return "Play"; }
    // The difficulty list in difficulty mode, the chapter list otherwise.
    void GoForward() override;
};

}  // namespace tamblin
