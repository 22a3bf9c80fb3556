/*
 * Links tab buttons to pages by index, showing the chosen page and making its button
 * non-interactable.
 */
#include "engine/ui/TabGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

void TabGroup::Start() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        int index = static_cast<int>(i);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        listeners_.push_back(tabs[i]->onClick.AddListener([this, index] { Select(index); }));
    }
    Select(selected);
}

void TabGroup::OnDestroy() {
    for (size_t i = 0; i < tabs.size() && i < listeners_.size(); ++i) {
        if (tabs[i]) tabs[i]->onClick.RemoveListener(listeners_[i]);
    }
    listeners_.clear();
}

void TabGroup::Select(int index) {
    selected = index;
    for (size_t i = 0; i < pages.size(); ++i) {
        // An index that matches no page hides them all.
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == index);
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]) tabs[i]->interactable = static_cast<int>(i) != index;
    }
}

}  // namespace engine
