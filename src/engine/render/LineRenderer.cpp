#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Tessellator.h"

namespace engine {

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
    std::vector<Vec2> screen;
    screen.reserve(positions_.size());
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
        DrawCommand c = Triangles(startColor);
        Tessellator::Polyline(screen, stroke, c.vertices);
        list.Add(std::move(c));
        return;
    }
    // A gradient: one command a segment, each in the colour at its middle.
    size_t segments = screen.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        float t0 = static_cast<float>(i) / static_cast<float>(segments);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        Tessellator::Stroke piece = stroke;
        piece.closed = false;
        piece.startWidth = stroke.startWidth + (stroke.endWidth - stroke.startWidth) * t0;
        piece.endWidth = stroke.startWidth + (stroke.endWidth - stroke.startWidth) * t1;
        DrawCommand c = Triangles(Color::Lerp(startColor, endColor, (t0 + t1) * 0.5f));
        Tessellator::Polyline({screen[i], screen[i + 1]}, piece, c.vertices);
        list.Add(std::move(c));
    }
}

}  // namespace engine
