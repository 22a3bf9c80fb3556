#pragma once
// Draws a thick polyline through its positions, with round caps and joins by default: the ink
// of drawn lines, rope lines, previews. Widths are world units; positions are world points
// unless useWorldSpace is false (then they are local to the object).

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::FromBytes(0x2B, 0x2B, 0x2B);
    Color endColor = Color::FromBytes(0x2B, 0x2B, 0x2B);
    bool useWorldSpace = true;
    bool roundCaps = true;
    bool roundJoins = true;
    bool loop = false;  // joins the last position back to the first

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last position (or the origin), or drops positions from the end.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or read as the origin (get).
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& positions) { positions_ = positions; }
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

    void Draw(const Camera& camera, DrawList& list) const override;

private:
    friend void RegisterRenderComponents();
    std::vector<Vec3> positions_;
};

}  // namespace engine
