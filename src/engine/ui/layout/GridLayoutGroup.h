#pragma once
// Children in a grid of equal cells.
//
// Columns c and rows r from the constraint (p = padding; Flexible: c = max(1, floor((width - p.h +
// spacing.x + 0.001) / (cell.x + spacing.x))), r = ceil(n / c)). Inputs horizontal: fixed columns
// k: min = pref = p.h + k * cell.x + (k - 1) * spacing.x; fixed rows k: c = ceil(n / k), then the
// same; Flexible: min = p.h + cell.x, pref = p.h + ceil(sqrt(n)) * cell.x + (ceil(sqrt(n)) - 1) *
// spacing.x. Vertical: the same with rows. Placement: cell i at (i % perLine, i / perLine) for
// startAxis Horizontal (swapped for Vertical), mirrored for the right or lower start corners, the
// block offset by GetStartOffset of the used cells; every child gets exactly the cell size.
// constraintCount is read as at least 1.
#include "engine/math/Vector2.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
    ZOR_OBJECT(GridLayoutGroup, LayoutGroup, "UI.GridLayoutGroup")
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a);
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& v);
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& v);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Every child in its cell, at exactly the cell size.
    void PlaceCells();

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine
