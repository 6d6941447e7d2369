/*
 * Stores a table's cells in one row-major vector and tolerates positions outside it.
 */
#include "data/table_grid.h"

namespace qv::game {

// The clamped sizes are initialized before cells_, which is sized from them.
TableGrid::TableGrid(int columns, int rows)
    : columns_(columns < 0 ? 0 : columns),
      rows_(rows < 0 ? 0 : rows),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

const std::string& TableGrid::at(int column, int row) const {
    // Static, so the returned reference stays valid.
    static const std::string kEmpty;
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return kEmpty;
    // With 3 columns, column 1 of row 2 is cell 2 * 3 + 1 = 7.
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

void TableGrid::set(int column, int row, std::string value) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column)] = std::move(value);
}

}  // namespace qv::game
