/*
 * Lays children out in cells of one fixed size. Size reports the room the grid asks for along an
 * axis, and SetLayout places the children in the rect it really has. Both take rows and columns
 * from the constraint, or else from how many cells fit, and treat a constraint count below 1 as 1.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
// Rounds up: 7 children in rows of 3 give (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

int GridLayoutGroup::FittingCount(int axis) const {
    float size = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
    float pitch = At(cellSize, axis) + At(spacing, axis);
    if (pitch <= 0.0f) return 1;
    // The last cell has no spacing after it, so one spacing is added before dividing: width 320
    // without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding
    // error from making that 2. The result is at least 1, so callers can divide by it.
    return std::max(1, static_cast<int>(std::floor((size - paddingTotal(axis) + At(spacing, axis) + 0.001f) / pitch)));
}

float GridLayoutGroup::Size(int axis, bool preferred) const {
    int count = static_cast<int>(rectChildren().size());
    int n = constraintCount > 0 ? constraintCount : 1;
    // With no fixed count, the minimum width is one column and the preferred one is near a square:
    // 10 children ask for 4 columns. The height then counts the columns that fit the current
    // width, so the width has to be settled first.
    int cells;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount) cells = n;
        else if (constraint == GridConstraint::FixedRowCount) cells = CeilDiv(count, n);
        else cells = preferred ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) : 1;
    } else {
        if (constraint == GridConstraint::FixedColumnCount) cells = CeilDiv(count, n);
        else if (constraint == GridConstraint::FixedRowCount) cells = n;
        else cells = CeilDiv(count, FittingCount(0));
    }
    float pitch = At(cellSize, axis) + At(spacing, axis);
    // Takes off the spacing after the last cell; with no cells that would go below zero, hence the
    // max.
    return paddingTotal(axis) + std::max(0.0f, pitch * static_cast<float>(cells) - At(spacing, axis));
}

void GridLayoutGroup::SetLayout() {
    auto children = rectChildren();
    int count = static_cast<int>(children.size());
    // Also keeps the clamps below valid, as their upper bound would be 0 with a lower bound of 1.
    if (count == 0) return;
    int n = constraintCount > 0 ? constraintCount : 1;
    int columns, rows;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = n;
        rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = n;
        columns = CeilDiv(count, rows);
    } else {
        columns = FittingCount(0);
        rows = FittingCount(1);
    }

    // The actual counts cover only the cells in use, so alignment goes by the filled block: 5
    // children where 4 columns and 3 rows fit take 4 columns and 2 rows.
    int perMainAxis;
    int actualColumns, actualRows;
    if (startAxis == GridAxis::Horizontal) {
        perMainAxis = columns;
        actualColumns = std::clamp(columns, 1, count);
        actualRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, count);
        actualColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    float requiredX = actualColumns * cellSize.x + (actualColumns - 1) * spacing.x;
    float requiredY = actualRows * cellSize.y + (actualRows - 1) * spacing.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);
    int corner = static_cast<int>(startCorner);

    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == GridAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // An odd corner value mirrors the columns and a value of 2 or 3 mirrors the rows: in 3
        // columns, x = 0 becomes 2.
        if (corner % 2 == 1) x = actualColumns - 1 - x;
        if (corner / 2 == 1) y = actualRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
