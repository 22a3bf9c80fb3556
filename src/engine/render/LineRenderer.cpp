#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Tessellator.h"

namespace engine {

namespace {
// Longest piece of a colour-graded line, in pixels: short enough that the steps do not show.
constexpr float kGradientStepPixels = 6.0f;

// The line on screen and its length so far at each point, kept from line to line (drawing runs on
// one thread).
struct Scratch {
    std::vector<Vec2> screen;
    std::vector<float> along;
};
Scratch& Work() {
    static thread_local Scratch scratch;
    return scratch;
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
    count = std::max(0, count);
    Vec3 fillWith = positions_.empty() ? Vec3{} : positions_.back();
    positions_.resize(static_cast<size_t>(count), fillWith);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::Draw(const Camera& camera, DrawList& list) const {
    if (positions_.empty()) return;
    std::vector<Vec2>& screen = Work().screen;
    screen.clear();
    for (const Vec3& p : positions_) {
        Vec3 world = useWorldSpace ? p : transform().TransformPoint(p);
        screen.push_back(camera.WorldToScreenPoint(world).xy());
    }
    float ppu = camera.PixelsPerUnit();
    Tessellator::Stroke stroke;
    stroke.startWidth = startWidth * ppu;
    stroke.endWidth = endWidth * ppu;
    stroke.closed = loop;
    stroke.roundCaps = roundCaps;
    stroke.roundJoins = roundJoins;

    if (startColor == endColor || screen.size() < 2) {
        Tessellator::Polyline(screen, stroke, Triangles(list, startColor).vertices);
        return;
    }
    // A gradient: short butt-ended pieces, each in the colour at its middle, with a dot at every
    // point for the caps and joins; colour and width change with the share of the length drawn,
    // as the width of a one-colour line does.
    size_t count = screen.size();
    size_t segments = loop ? count : count - 1;
    std::vector<float>& along = Work().along;
    along.assign(segments + 1, 0.0f);
    for (size_t i = 0; i < segments; ++i) along[i + 1] = along[i] + Vec2::Distance(screen[i], screen[(i + 1) % count]);
    float total = along.back() > 0.0f ? along.back() : 1.0f;
    auto width = [&](float t) { return stroke.startWidth + (stroke.endWidth - stroke.startWidth) * t; };
    auto colour = [&](float t) { return Color::Lerp(startColor, endColor, t); };
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = screen[i];
        Vec2 b = screen[(i + 1) % count];
        int pieces = std::clamp(static_cast<int>(std::ceil((along[i + 1] - along[i]) / kGradientStepPixels)), 1, 64);
        for (int k = 0; k < pieces; ++k) {
            float f0 = static_cast<float>(k) / static_cast<float>(pieces);
            float f1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
            float t0 = (along[i] + (along[i + 1] - along[i]) * f0) / total;
            float t1 = (along[i] + (along[i + 1] - along[i]) * f1) / total;
            Tessellator::Stroke piece;
            piece.startWidth = width(t0);
            piece.endWidth = width(t1);
            piece.roundCaps = false;
            const Vec2 ends[] = {a + (b - a) * f0, a + (b - a) * f1};
            Tessellator::Polyline(ends, piece, Triangles(list, colour((t0 + t1) * 0.5f)).vertices);
        }
    }
    for (size_t i = 0; i <= segments; ++i) {
        bool end = !loop && (i == 0 || i == segments);
        if (end ? !roundCaps : (!roundJoins || i == segments)) continue;
        float t = along[i] / total;
        Tessellator::Stroke dot;
        dot.startWidth = dot.endWidth = width(t);
        const Vec2 at[] = {screen[i % count]};
        Tessellator::Polyline(at, dot, Triangles(list, colour(t)).vertices);
    }
}

}  // namespace engine
