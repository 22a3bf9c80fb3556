#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {

std::string Renderer::sortingLayerName() const { return SortingLayers::NameOf(sortingLayer); }

bool Renderer::SetSortingLayerName(const std::string& name) {
    auto value = SortingLayers::ValueOf(name);
    if (!value) {
        Log::Warning("'{0}' has no sorting layer '{1}'", gameObject().name, name);
        return false;
    }
    sortingLayer = *value;
    return true;
}

DrawCommand& Renderer::Triangles(DrawList& list, Color color) const {
    DrawCommand& c = list.Add(DrawCommand::Kind::Triangles);
    c.sortingLayer = sortingLayer;
    c.order = sortingOrder;
    c.color = color;
    return c;
}

}  // namespace engine
