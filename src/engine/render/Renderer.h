#pragma once
// Base of the components that draw in the world (sprites, lines, particles). Each frame the
// world renderer asks every active one to add its triangles, in screen pixels, to the draw list;
// sortingLayer, then sortingOrder, decide what lies on top.

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    virtual void Draw(const Camera& camera, DrawList& list) const = 0;

protected:
    // A triangle command with this renderer's sorting, for subclasses to fill.
    DrawCommand Triangles(Color color) const;
};

}  // namespace engine
