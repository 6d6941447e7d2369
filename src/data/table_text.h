#pragma once
// The line and cell layout of a table text. Lines end at a line feed or a
// carriage return; empty lines are dropped wherever they stand, so CR LF ends
// one line and blank lines never count. Line 1 holds captions for people,
// line 2 the tab-separated field names, and every further line one row.

#include <string_view>
#include <vector>

namespace qv::game {

struct TableLines {
    std::vector<std::string_view> lines;  // the non-empty lines, views into the text
    std::vector<int> fileLines;           // for each, its 1-based line in the file
};

// The views point into `text`, which must outlive the result.
TableLines SplitTableLines(std::string_view text);

// The tab-separated cells of a row line, empty cells kept (column k is the
// k-th piece). Clears `out` first; reuse it across lines to save allocations.
void SplitTableCells(std::string_view line, std::vector<std::string_view>& out);

}  // namespace qv::game
