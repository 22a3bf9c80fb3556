#include "engine/render/Renderer.h"

namespace engine {

DrawCommand Renderer::Triangles(Color color) const {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.sortingLayer = sortingLayer;
    c.order = sortingOrder;
    c.color = color;
    return c;
}

}  // namespace engine
