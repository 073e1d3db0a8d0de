#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The extent of `count` cells in a row: cells and the spacing between them.
float Span(int count, float cell, float spacing) {
    return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * spacing : 0.0f;
}

// How many cells fit in `extent` (at least one; every one when cells take no room).
int Fitting(float extent, float padding, float cell, float spacing, int n) {
    if (cell + spacing <= 0.0f) {
        return std::max(1, n);
    }
    return std::max(1,
                    static_cast<int>(std::floor((extent - padding + spacing + 0.001f) / (cell + spacing))));
}

int CeilDiv(int n, int d) {
    return (n + d - 1) / d;
}

template <typename T> void SetAndMark(T& field, const T& value, LayoutGroup& group) {
    if (field != value) {
        field = value;
        group.SetDirty();
    }
}

} // namespace

void GridLayoutGroup::SetStartCorner(Corner c) {
    SetAndMark(startCorner_, c, *this);
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    SetAndMark(startAxis_, a, *this);
}
void GridLayoutGroup::SetCellSize(const Vector2& v) {
    SetAndMark(cellSize_, v, *this);
}
void GridLayoutGroup::SetSpacing(const Vector2& v) {
    SetAndMark(spacing_, v, *this);
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    SetAndMark(constraint_, c, *this);
}
void GridLayoutGroup::SetConstraintCount(int n) {
    SetAndMark(constraintCount_, n, *this);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int n = static_cast<int>(rectChildren().size());
    const int k = std::max(1, constraintCount_);
    int minColumns = 1;
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = k;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, k);
    }
    const float padding = static_cast<float>(this->padding().horizontal());
    SetLayoutInputForAxis(padding + Span(minColumns, cellSize_.x, spacing_.x),
                          padding + Span(preferredColumns, cellSize_.x, spacing_.x), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    const int k = std::max(1, constraintCount_);
    int rows = k;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, k);
    } else if (constraint_ == Constraint::Flexible) {
        const float width = rectTransform() ? rectTransform()->size().x : 0.0f;
        rows = CeilDiv(
            n, Fitting(width, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x, n));
    }
    const float size = static_cast<float>(padding().vertical()) + Span(rows, cellSize_.y, spacing_.y);
    SetLayoutInputForAxis(size, size, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    PlaceCells();
}

void GridLayoutGroup::SetLayoutVertical() {
    PlaceCells();
}

void GridLayoutGroup::PlaceCells() {
    const auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0 || !rectTransform()) {
        return;
    }
    const Vector2 size = rectTransform()->size();
    const int k = std::max(1, constraintCount_);
    const bool horizontal = startAxis_ == Axis::Horizontal;
    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = k;
        rows = CeilDiv(n, k);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = k;
        columns = CeilDiv(n, k);
    } else if (horizontal) {
        columns = Fitting(size.x, static_cast<float>(padding().horizontal()), cellSize_.x, spacing_.x, n);
        rows = CeilDiv(n, columns);
    } else {
        rows = Fitting(size.y, static_cast<float>(padding().vertical()), cellSize_.y, spacing_.y, n);
        columns = CeilDiv(n, rows);
    }
    const int perLine = horizontal ? columns : rows;
    const int usedX = horizontal ? std::clamp(columns, 1, n) : CeilDiv(n, rows);
    const int usedY = horizontal ? CeilDiv(n, columns) : std::clamp(rows, 1, n);
    const float startX = GetStartOffset(0, Span(usedX, cellSize_.x, spacing_.x));
    const float startY = GetStartOffset(1, Span(usedY, cellSize_.y, spacing_.y));
    const int corner = static_cast<int>(startCorner_);
    for (int i = 0; i < n; ++i) {
        int x = horizontal ? i % perLine : i / perLine;
        int y = horizontal ? i / perLine : i % perLine;
        if (corner % 2 == 1) {
            x = usedX - 1 - x;
        }
        if (corner / 2 == 1) {
            y = usedY - 1 - y;
        }
        RectTransform* child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

} // namespace engine
