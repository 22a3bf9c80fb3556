#pragma once
// The chapter list (chapter mode): onward to the current chapter's levels; back goes home.

#include "game/shell/PlainScreenController.h"

namespace tamblin {

class ChapterListController final : public PlainScreenController {
protected:
    std::string ForwardLabel() const override;
    void GoForward() override;
};

}  // namespace tamblin
