#include "data/table_text.h"

namespace qv::game {

TableLines SplitTableLines(std::string_view text) {
    TableLines out;
    // A table line is rarely shorter than 16 bytes; reserving avoids regrowth.
    out.lines.reserve(text.size() / 16 + 4);
    out.fileLines.reserve(text.size() / 16 + 4);
    int fileLine = 1;
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && text[i] != '\n' && text[i] != '\r') continue;
        if (i > start) {
            out.lines.push_back(text.substr(start, i - start));
            out.fileLines.push_back(fileLine);
        }
        if (i == n) break;
        // CR LF is one line break of the file, though both end a table line.
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        ++fileLine;
        start = i + 1;
    }
    return out;
}

void SplitTableCells(std::string_view line, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            out.push_back(line.substr(start));
            return;
        }
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

}  // namespace qv::game
