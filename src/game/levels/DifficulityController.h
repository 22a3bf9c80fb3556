#pragma once
// The difficulty list (difficulty mode): onward to the easy levels; back goes home.

#include "game/shell/PlainScreenController.h"

namespace tamblin {

class DifficulityController final : public PlainScreenController {
protected:
    std::string ForwardLabel() const override { return "Easy"; }
    void GoForward() override;
};

}  // namespace tamblin
