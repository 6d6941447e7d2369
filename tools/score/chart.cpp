/*
 * Writes a chart as tab-separated text and reads such text back. Both sides share a layout: a
 * caption line for people, a line of field names, then the rows. The reader ignores the caption
 * and assigns cells by field name, so the columns may come in another order.
 */
#include "score/chart.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace qv::score {
namespace {

// Empty parts are kept, so "1\t\t0" gives three cells and later cells stay in their columns.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// A number cell; whole numbers written as decimals ("3.0") are accepted.
bool readMilliseconds(std::string_view cell, int& out) {
    double v = 0;
    const auto r = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    // The whole cell must be a number, so "12ms" fails; fractions are then rounded, 2.5 to 3.
    if (r.ec != std::errc() || r.ptr != cell.data() + cell.size()) return false;
    out = static_cast<int>(std::lround(v));
    return true;
}

}  // namespace

std::string writeChartText(const std::vector<ChartRow>& rows) {
    std::string text =
        "Lane (1 left, 2 right)\tStart (ms)\tEnd (ms, 0 = tap)\tItem\tSection\tAction\n";
    text += "Line\tStartTime\tEndTime\tItem\tCondition\tAction\n";
    for (const ChartRow& r : rows)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", r.line, r.startMs, r.endMs, r.item,
                            r.condition, r.action);
    return text;
}

bool readChartText(std::string_view text, std::vector<ChartRow>& rows, std::string& error) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Running one step past the end closes a last line that has no line break. Empty pieces are
    // dropped, which also copes with \r\n endings.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            if (i > start) lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (lines.size() < 3) {
        error = "a chart has a caption line, a field-name line and at least one row";
        return false;
    }
    std::vector<std::string_view> names;
    for (std::string_view n : split(lines[1], '\t'))
        if (!n.empty()) names.push_back(n);
    // Rows are cleared only once the text has enough lines. After a bad cell, rows holds those
    // read before it.
    rows.clear();
    for (std::size_t l = 2; l < lines.size(); ++l) {
        const auto cells = split(lines[l], '\t');
        ChartRow row;
        row.line = 0;
        // A short row leaves its remaining fields at their defaults, and cells beyond the named
        // columns are ignored.
        for (std::size_t c = 0; c < names.size() && c < cells.size(); ++c) {
            const std::string_view cell = cells[c];
            // An empty cell also keeps the default instead of failing as a number.
            if (cell.empty()) continue;
            bool ok = true;
            if (names[c] == "Line")
                ok = readMilliseconds(cell, row.line);
            else if (names[c] == "StartTime")
                ok = readMilliseconds(cell, row.startMs);
            else if (names[c] == "EndTime")
                ok = readMilliseconds(cell, row.endMs);
            else if (names[c] == "Item")
                row.item = cell;
            else if (names[c] == "Condition")
                row.condition = cell;
            else if (names[c] == "Action")
                row.action = cell;
            if (!ok) {
                error = fmt::format("line {}: '{}' is no number for {}", l + 1, cell, names[c]);
                return false;
            }
        }
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace qv::score
