#pragma once
// Places the children in a grid of equal cells, row by row (or column by column) from a corner.
// The column or row count is fixed by the constraint, or as many as fit in the rectangle.

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float MinSize(int axis) const override { return Size(axis, false); }
    float PreferredSize(int axis) const override { return Size(axis, true); }

private:
    float Size(int axis, bool preferred) const;
    int FittingCount(int axis) const;  // cells that fit across the rectangle along an axis
};

}  // namespace engine
