#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace kvl {

// Children in cells of one size, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    /// How the number of columns or rows is fixed.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    /// The size of every cell.
    Vector2 cellSize{100, 100};
    /// Space between cells.
    Vector2 spacing;
    /// How the number of columns or rows is fixed.
    Constraint constraint = Constraint::Flexible;
    /// The fixed number of columns or rows.
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    /// Takes the base's keys and "cellSize", "spacing", "constraint", "constraintCount".
    void ApplyDescription(const nlohmann::json& properties) override;

private:
    void CellCounts(int childCount, int& columns, int& rows) const;
};

}  // namespace kvl
