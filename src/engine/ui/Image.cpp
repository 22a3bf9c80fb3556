/*
 * Turns a sprite or a plain colour into draw commands for the widget's rectangle. Populate takes
 * the rectangle from drawRect, then picks a quad, a rounded polygon or a radial fan according to
 * the fill settings. Shapes are worked out in local units and pass through the screen map only
 * when vertices are written. The outline and arc lists are per-thread scratch storage reused from
 * one image to the next.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/media/Textures.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kCornerSegments = 6;

// The point where the ray from the centre of `r` at `angle` (radians) leaves the rectangle.
Vec2 Boundary(const Rect& r, float angle) {
    Vec2 c = r.center();
    Vec2 d{std::cos(angle), std::sin(angle)};
    float half[2] = {r.width * 0.5f, r.height * 0.5f};
    // Distance along the ray to the nearest edge. Each axis gives half the size divided by the
    // direction's component, and the smaller result is the edge met first. A component near zero
    // is skipped, as the ray runs parallel to those edges and the division would blow up.
    float t = 1e30f;
    if (std::fabs(d.x) > 1e-6f) t = std::min(t, half[0] / std::fabs(d.x));
    if (std::fabs(d.y) > 1e-6f) t = std::min(t, half[1] / std::fabs(d.y));
    return c + d * t;
}

// Lists kept from image to image (drawing runs on one thread).
struct Scratch {
    std::vector<Vec2> outline;
    std::vector<float> along;
    std::vector<Vec2> arc;
};
Scratch& Work() {
    static thread_local Scratch scratch;
    return scratch;
}

// Returns 28 points, 7 for each corner, counter-clockwise from the bottom right. The list is the
// shared scratch outline, so the next call on the same thread overwrites it.
const std::vector<Vec2>& RoundedOutline(const Rect& r, float radius) {
    // Half the shorter side is the limit; a larger radius would make the corner centres cross
    // over.
    radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                       {r.x + r.width - radius, r.y + r.height - radius},
                       {r.x + radius, r.y + r.height - radius},
                       {r.x + radius, r.y + radius}};
    float starts[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    std::vector<Vec2>& out = Work().outline;
    out.clear();
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kCornerSegments; ++i) {
            float a = starts[corner] + 0.5f * kPi * static_cast<float>(i) / kCornerSegments;
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return out;
}
}  // namespace

// Empty when there is no sprite or its texture cannot be had; drawRect then keeps the whole
// rectangle.
std::optional<Vec2> Image::spriteSize() const {
    if (sprite.empty()) return std::nullopt;
    auto texture = Textures::Get(sprite);
    if (!texture) return std::nullopt;
    return Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

std::optional<Vec2> Image::preferredSize() const { return spriteSize(); }

Rect Image::drawRect() const {
    Rect r = rectTransform().rect();
    auto native = spriteSize();
    // These checks also keep the two aspect divisions below from dividing by zero.
    if (!preserveAspect || !native || native->x <= 0.0f || native->y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    float aspect = native->x / native->y;
    const Vec2 pivot = rectTransform().pivot;
    // The rectangle is too wide for the sprite, so its width shrinks and the pivot shares out the
    // gap. A square sprite in 200 by 100 gets a width of 100, and a pivot of 0.5 moves the left
    // edge by 50.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Populate(const GraphicContext& context) const {
    Rect r = drawRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (type == ImageType::Filled && amount <= 0.0f) return;

    // A completely filled image takes the same path as a simple one, so it can have rounded
    // corners; a partial fill cannot.
    if (type != ImageType::Filled || amount >= 1.0f) {
        if (sprite.empty() && cornerRadius > 0.0f) AddPolygon(context, r, RoundedOutline(r, cornerRadius));
        else AddQuad(context, r, {0, 0}, {1, 1});
        return;
    }
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // The rectangle and the texture range are cut alike, so the picture is revealed and
            // not squeezed. At 0.25 of a width of 200, x moves by 150, uvMin.x becomes 0.75 and
            // the width ends at 50. The shift needs the full width, so it comes before the width
            // is scaled.
            if (fillOrigin == 1) {
                r.x += r.width * (1.0f - amount);
                uvMin.x = 1.0f - amount;
            } else {
                uvMax.x = amount;
            }
            r.width *= amount;
            AddQuad(context, r, uvMin, uvMax);
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 1) {
                r.y += r.height * (1.0f - amount);
                uvMin.y = 1.0f - amount;
            } else {
                uvMax.y = amount;
            }
            r.height *= amount;
            AddQuad(context, r, uvMin, uvMax);
            break;
        case FillMethod::Radial360: AddRadial(context, r); break;
    }
}

void Image::AddQuad(const GraphicContext& context, const Rect& r, Vec2 uvMin, Vec2 uvMax) const {
    ScreenMap map = rectTransform().screenMap();
    // Corners run bottom left, bottom right, top right, top left; the plain colour case splits
    // them into two triangles along the first diagonal.
    Vec2 q[4] = {map(r.min()), map({r.x + r.width, r.y}), map(r.max()), map({r.x, r.y + r.height})};
    if (sprite.empty()) {
        context.Command(DrawCommand::Kind::Triangles, drawColor()).vertices.assign({q[0], q[1], q[2], q[0], q[2], q[3]});
        return;
    }
    DrawCommand& c = context.Command(DrawCommand::Kind::Image, drawColor());
    c.texture = sprite;
    for (int i = 0; i < 4; ++i) c.quad[i] = q[i];
    c.uvMin = uvMin;
    c.uvMax = uvMax;
}

void Image::AddPolygon(const GraphicContext& context, const Rect& bounds, const std::vector<Vec2>& outline) const {
    // The rounded outline is convex around the centre of its bounds, so a fan from it is exact.
    ScreenMap map = rectTransform().screenMap();
    Vec2 centre = map(bounds.center());
    DrawCommand& c = context.Command(DrawCommand::Kind::Triangles, drawColor());
    for (size_t i = 0; i < outline.size(); ++i) {
        c.vertices.push_back(centre);
        c.vertices.push_back(map(outline[i]));
        // The remainder joins the last point back to the first and closes the shape.
        c.vertices.push_back(map(outline[(i + 1) % outline.size()]));
    }
}

// Populate comes here only for a share strictly between 0 and 1 and a rectangle with a positive
// size, so the sweep is less than a full turn and the divisions by width and height hold.
void Image::AddRadial(const GraphicContext& context, const Rect& r) const {
    static constexpr float kOriginAngles[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};  // bottom, right, top, left
    float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
    float sweep = 2.0f * kPi * std::clamp(fillAmount, 0.0f, 1.0f);
    float dir = fillClockwise ? -1.0f : 1.0f;

    // The arc from start to start + sweep, with the rectangle's corners that lie inside it.
    float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width),
                             std::atan2(-r.height, -r.width), std::atan2(-r.height, r.width)};
    std::vector<float>& along = Work().along;
    along.clear();
    for (float corner : cornerAngles) {
        // Angle from the start to the corner in the fill direction. Adding two full turns keeps
        // the value positive, since fmod would keep a negative sign. In a square filled clockwise
        // from the top, the top right corner comes out at 45 degrees, inside the 90 degree sweep
        // of a 0.25 fill.
        float d = std::fmod((corner - start) * dir + 4.0f * kPi, 2.0f * kPi);
        if (d > 0.0f && d < sweep) along.push_back(d);
    }
    // The corners are listed in a fixed order, but the arc must meet them in the order of the
    // sweep or the triangles would overlap.
    std::sort(along.begin(), along.end());
    std::vector<Vec2>& arc = Work().arc;
    arc.assign({Boundary(r, start)});
    for (float d : along) arc.push_back(Boundary(r, start + dir * d));
    arc.push_back(Boundary(r, start + dir * sweep));

    ScreenMap map = rectTransform().screenMap();
    Vec2 centre = r.center();
    DrawCommand& c = context.Command(DrawCommand::Kind::Triangles, drawColor());
    if (!sprite.empty()) c.texture = sprite;
    for (size_t i = 0; i + 1 < arc.size(); ++i) {
        for (Vec2 p : {centre, arc[i], arc[i + 1]}) {
            c.vertices.push_back(map(p));
            // Texture coordinates come from the place in the whole rectangle, so the picture stays
            // still while the fill changes.
            if (!sprite.empty()) c.uvs.push_back({(p.x - r.x) / r.width, (p.y - r.y) / r.height});
        }
    }
}

}  // namespace engine
