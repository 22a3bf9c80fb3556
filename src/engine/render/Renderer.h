#pragma once
// Base of the components that draw in the world (sprites, lines, particles). Each frame the
// world renderer asks every active one to add its triangles, in screen pixels, to the draw list;
// sortingLayer (by value or by name), then sortingOrder, decide what lies on top.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    int sortingLayer = 0;  // a SortingLayers value; 0 is "Default"
    int sortingOrder = 0;

    std::string sortingLayerName() const;
    // False (logged, layer unchanged) for a name SortingLayers does not know.
    bool SetSortingLayerName(const std::string& name);

    virtual void Draw(const Camera& camera, DrawList& list) const = 0;

    // Whether it draws something inside the screen as seen by any enabled camera of its world,
    // right now. Inactive or disabled renderers are not visible.
    bool isVisible() const;
    bool IsVisibleFrom(const Camera& camera) const;

protected:
    // A triangle command with this renderer's sorting, added to `list` for subclasses to fill.
    DrawCommand& Triangles(DrawList& list, Color color) const;
};

}  // namespace engine
