#pragma once
// Registers a dialog type for asset files with the fields every dialog has (sorting layer, main
// panel, canvas group, moving panel) and those of its own that `fields` adds.

#include <functional>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/DialogBase.h"

namespace tamblin {

template <class T>
void RegisterDialog(const char* name, std::function<void(engine::FieldBinder<T>&)> fields = {}) {
    engine::ComponentRegistry::Register<T>(name, [fields](engine::FieldBinder<T>& b) {
        using Base = DialogBase<>;
        b.Field("sortingLayerName", static_cast<std::string T::*>(&Base::sortingLayerName))
            .Field("mainPanel", static_cast<engine::Ref<engine::GameObject> T::*>(&Base::mainPanel))
            .Field("canvasGroup", static_cast<engine::Ref<engine::CanvasGroup> T::*>(&Base::canvasGroup))
            .Field("viewRectTransform", static_cast<engine::Ref<engine::RectTransform> T::*>(&Base::viewRectTransform));
        if (fields) fields(b);
    });
}

}  // namespace tamblin
