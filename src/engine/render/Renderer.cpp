/*
 * Holds what renderers share: choosing a sorting layer by name, starting a triangle command and
 * testing visibility. Visibility is judged by really drawing: the renderer's own Draw fills a
 * temporary list, and the boxes of its commands are compared with the screen rectangle. The
 * frame's list is therefore untouched, but each test costs a full Draw, and isVisible may repeat
 * that for every camera.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"

namespace engine {

std::string Renderer::sortingLayerName() const { return SortingLayers::NameOf(sortingLayer); }

// An unknown name is logged and leaves the current layer in place.
bool Renderer::SetSortingLayerName(const std::string& name) {
    auto value = SortingLayers::ValueOf(name);
    if (!value) {
        Log::Warning("'{0}' has no sorting layer '{1}'", gameObject().name, name);
        return false;
    }
    sortingLayer = *value;
    return true;
}

namespace {
bool Overlaps(float x0, float y0, float x1, float y1, const ScreenRect& view) {
    // Equality counts, so a box that merely touches the edge passes: in a view 800 wide starting
    // at 0, a box beginning at x = 800 overlaps.
    return x1 >= view.x && x0 <= view.x + view.width && y1 >= view.y && y0 <= view.y + view.height;
}

// Whether the command's box meets the view: a cheap test that may say yes for a thin diagonal
// shape passing just by a corner, never no for one that shows.
bool Shows(const DrawCommand& c, const ScreenRect& view) {
    // Text is judged by its layout rectangle, not its letters, so an empty part of that rectangle
    // on screen is enough.
    if (c.kind == DrawCommand::Kind::Text) return Overlaps(c.rect.x, c.rect.y, c.rect.x + c.rect.width, c.rect.y + c.rect.height, view);
    const Vec2* points = c.kind == DrawCommand::Kind::Image ? c.quad : c.vertices.data();
    size_t count = c.kind == DrawCommand::Kind::Image ? 4 : c.vertices.size();
    // Without vertices nothing shows, and points[0] below needs at least one.
    if (count == 0) return false;
    Vec2 lo = points[0], hi = points[0];
    for (size_t i = 1; i < count; ++i) {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return Overlaps(lo.x, lo.y, hi.x, hi.y, view);
}
}  // namespace

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!isActiveAndEnabled() || !camera.isActiveAndEnabled()) return false;
    DrawList drawn;
    Draw(camera, drawn);
    ScreenRect view{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (const DrawCommand& c : drawn.commands()) {
        if (Shows(c, view)) return true;
    }
    return false;
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    for (const Camera* camera : gameObject().world().FindObjectsOfType<Camera>()) {
        if (IsVisibleFrom(*camera)) return true;
    }
    return false;
}

// Stamps this renderer's layer and order on the command, so Draw code need only fill in the
// vertices.
DrawCommand& Renderer::Triangles(DrawList& list, Color color) const {
    DrawCommand& c = list.Add(DrawCommand::Kind::Triangles);
    c.sortingLayer = sortingLayer;
    c.order = sortingOrder;
    c.color = color;
    return c;
}

}  // namespace engine
