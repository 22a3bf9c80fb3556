#pragma once
// The level list: onward to the current level; back goes to the chapter or difficulty list.

#include "game/shell/PlainScreenController.h"

namespace tamblin {

class LevelListController final : public PlainScreenController {
public:
    void Start() override;

protected:
    std::string ForwardLabel() const override;
    void GoForward() override;
};

}  // namespace tamblin
