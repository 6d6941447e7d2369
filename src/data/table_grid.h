#pragma once
// A table text as a plain grid of texts, indexed [column, row]: the raw form
// that the localization table is read in. Row 0 is the field-name line.

#include <string>
#include <vector>

namespace qv::game {

class TableGrid {
  public:
    TableGrid(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Empty text outside the grid.
    const std::string& at(int column, int row) const;
    void set(int column, int row, std::string value);

  private:
    int columns_;
    int rows_;
    std::vector<std::string> cells_;  // row-major
};

}  // namespace qv::game
