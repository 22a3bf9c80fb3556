#pragma once
// Tabs: clicking tab button i shows page i and hides the other pages. The selected tab's button
// is not interactable (it shows as chosen).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace engine {

class TabGroup : public Component {
public:
    std::vector<Ref<Button>> tabs;
    std::vector<Ref<GameObject>> pages;
    int selected = 0;

    void Select(int index);

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<ListenerId> listeners_;
};

}  // namespace engine
