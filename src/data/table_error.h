#pragma once
// What went wrong while loading a table or a package list, in one place, so
// start-up can show it and stop instead of waiting for a table that never
// comes. A bad cell names its row, column and field; a missing or malformed
// file names the file.

#include <stdexcept>
#include <string>

namespace qv::game {

struct TableErrorInfo {
    std::string file;  // "Tables/WeaponData.txt", "LocalData/Tables.json", or empty for a bare text
    std::string reason;  // what is wrong, in a few words
    // For a bad cell (row 0 when the fault is not in one cell):
    int row = 0;        // 1-based among the text's non-empty lines (captions are row 1)
    int line = 0;       // 1-based line of the file, blank lines counted
    int column = 0;     // 1-based column of the row line
    std::string field;  // the row field the column names
    std::string want;   // the field's type ("int", "float", an enumeration's name...)
    std::string got;    // the cell's text

    // One line for a person: "Tables/WeaponData.txt line 7, column 3 (Name):
    // want int, got 'abc': not a whole number".
    std::string message() const;
};

class TableError : public std::runtime_error {
  public:
    explicit TableError(TableErrorInfo info);
    const TableErrorInfo& info() const { return info_; }

  private:
    TableErrorInfo info_;
};

}  // namespace qv::game
