/*
 * Arranges children in equal cells, filling each row before the next. CalculateLayoutInput reports
 * the space the grid wants along one axis, and SetLayout then places the children with the counts
 * from CellCounts. In Flexible mode the height depends on the rectangle's current width, so the
 * width must be settled before the vertical axis is calculated. Both steps treat a constraintCount
 * below 1 as 1.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(GridLayoutGroup);

namespace {
// Integer division rounded up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows. A divisor of
// zero or less gives 0 instead of dividing.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int n = static_cast<int>(rectChildren().size());
    int count = std::max(constraintCount, 1);
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, count);
        } else {
            // A flexible grid can shrink to one column but prefers a shape close to square: 10
            // children give a root of about 3.16, hence 4 columns.
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        }
        // Each column brings one spacing, and the last one is taken off again because gaps lie
        // only between cells. With 20 of padding, cells of 100 and spacing 10, three columns need
        // 20 + 330 - 10 = 340.
        auto width = [&](int columns) {
            return pad + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
        };
        SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
        return;
    }
    int rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        float width = rectTransform().rect().width;
        // One spacing is added because n cells have only n - 1 gaps. A width of 320 without
        // padding, with cells of 100 and spacing 10, gives 330.001 / 110, so 3 columns. The 0.001
        // keeps a rounding error from dropping a column that fits exactly, and at least one column
        // remains however narrow the rectangle is.
        int columns = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        rows = CeilDiv(n, columns);
    }
    float height = pad + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    // Minimum and preferred height are equal, as the row count is already decided.
    SetLayoutInputForAxis(height, height, -1, 1);
}

// Gives the grid's capacity, not the cells in use: in Flexible mode both counts come from the
// rectangle's size and can exceed what the children need. SetLayout cuts them down.
void GridLayoutGroup::CellCounts(int childCount, int& columns, int& rows) const {
    Rect r = rectTransform().rect();
    int count = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = count;
        rows = CeilDiv(childCount, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        columns = CeilDiv(childCount, count);
    } else {
        columns = std::max(
            1, static_cast<int>(std::floor((r.width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        rows = std::max(
            1, static_cast<int>(std::floor((r.height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                           (cellSize.y + spacing.y))));
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = rectChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    int perRow = std::max(columns, 1);
    // Only occupied cells count for the alignment. Two children in a grid five columns wide use 2
    // columns, so with cells of 100 and spacing 10 the block is 210 wide and is aligned as such.
    int usedColumns = std::clamp(columns, 1, n);
    // Children wrap by column count, so fewer rows than asked for may fill: 4 children with 3
    // fixed rows get 2 columns and occupy 2 rows.
    int usedRows = std::clamp(rows, 1, std::max(1, CeilDiv(n, perRow)));
    float required =
        axis == 0 ? static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x
                  : static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    float start = GetStartOffset(axis, required);
    for (int i = 0; i < n; ++i) {
        // With 3 per row, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1, both counted from
        // zero.
        int cell = axis == 0 ? i % perRow : i / perRow;
        float cellExtent = axis == 0 ? cellSize.x : cellSize.y;
        float gap = axis == 0 ? spacing.x : spacing.y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis,
                          start + (cellExtent + gap) * static_cast<float>(cell), cellExtent);
    }
}

void GridLayoutGroup::ApplyDescription(const nlohmann::json& properties) {
    LayoutGroup::ApplyDescription(properties);
    description::Read(properties, "cellSize", cellSize);
    description::Read(properties, "spacing", spacing);
    description::ReadEnum(properties, "constraint",
                          {std::pair{"Flexible", Constraint::Flexible},
                           {"FixedColumnCount", Constraint::FixedColumnCount},
                           {"FixedRowCount", Constraint::FixedRowCount}},
                          constraint);
    constraintCount = description::Value(properties, "constraintCount", constraintCount);
}

}  // namespace kvl
