#pragma once
// The click listeners a dialog adds to its buttons when it opens, so that it can take exactly
// those off again when it closes. Buttons the asset lacks are skipped.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace tamblin {

class ButtonWiring {
public:
    void Wire(const engine::Ref<engine::Button>& button, std::function<void()> onClick) {
        if (!button) return;
        wired_.push_back({button, button->onClick.AddListener(std::move(onClick))});
    }
    void UnwireAll() {
        for (auto& [button, id] : wired_) {
            if (button) button->onClick.RemoveListener(id);
        }
        wired_.clear();
    }

private:
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> wired_;
};

}  // namespace tamblin
