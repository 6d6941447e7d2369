/*
 * Turns the text of a colour table into rows that each hold a name, a property, a type and up to
 * three colours. parseColorTable has parseCsvGrid cut the text into cells, then reads the type
 * with parseDecimal and the colours with parseColorText. A cell that cannot be read comes back as
 * an empty optional and ends as that row's error text, so one bad row does not stop the others.
 * Nothing is kept between calls.
 */
#include "level/scenery/color_reader.h"

#include <fmt/format.h>

#include <limits>

namespace qv::game {
namespace {

// Takes exactly two hex digits of either case: "69" gives 6 * 16 + 9 = 105. A cut that came out
// shorter gives none.
std::optional<int> hexByte(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

std::optional<int> parseDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    // A blank cell and, further down, a lone sign give none instead of 0, so neither passes for a
    // type.
    if (text.empty()) return std::nullopt;
    int value = 0;
    bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // A number past int's range is no type either.
        if (value > (std::numeric_limits<int>::max() - (c - '0')) / 10) return std::nullopt;
        // The check above keeps this step in range: 2147483647 still passes, 2147483648 is refused
        // at its last digit. So is -2147483648, because the sign is applied only on return.
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<Color> ColorReader::colorOf(int index) const {
    if (index < 0 || index >= static_cast<int>(colorList.size())) return std::nullopt;
    return colorList[static_cast<std::size_t>(index)];
}

std::optional<Color> parseColorText(std::string_view raw) {
    std::string text;
    for (char c : raw)
        if (c != '\r') text += c;
    // The mark may stand anywhere and only the two characters after it count: "A-80" gives alpha
    // 128 / 255, about 0.5. This has to come before the length test, which would refuse such a
    // four-character text.
    if (const std::size_t mark = text.find("A-"); mark != std::string::npos) {
        auto alpha = hexByte(std::string_view(text).substr(mark + 2, 2));
        if (!alpha) return std::nullopt;
        return Color(0, 0, 0, static_cast<float>(*alpha) / 255.0f);
    }
    if (text.size() != 6) return std::nullopt;
    float channel[3];
    for (int i = 0; i < 3; ++i) {
        auto byte = hexByte(std::string_view(text).substr(static_cast<std::size_t>(i) * 2, 2));
        if (!byte) return std::nullopt;
        channel[i] = static_cast<float>(*byte) / 255.0f;
    }
    return Color(channel[0], channel[1], channel[2], 1);
}

std::vector<std::vector<std::string>> parseCsvGrid(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool any = false;  // the row has content
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Looks one character ahead: a doubled quote adds one quote and skips its partner,
            // while a single one ends the quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            // Clearing gives the moved-from string a known empty state before the next cell is
            // added to it.
            cell.clear();
            any = true;
        } else if (c == '\n') {
            // A blank line becomes a row with one empty cell, so it still counts in the numbering
            // of the rows after it.
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            cell += c;
            any = true;
        }
    }
    // Keeps a last line that has no line feed. After a final line feed `any` is false, so no empty
    // row is added.
    if (any) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ColorTableRow> parseColorTable(std::string_view text) {
    std::vector<ColorTableRow> out;
    const auto grid = parseCsvGrid(text);
    for (std::size_t r = 1; r < grid.size(); ++r) {
        const auto& cells = grid[r];
        auto cell = [&](std::size_t i) -> std::string_view {
            // A row that is too short reads as having empty cells, which then fail as a type or
            // colour and are reported.
            return i < cells.size() ? std::string_view(cells[i]) : std::string_view();
        };
        std::string name(cell(0));
        // A blank line ending in CR LF leaves a lone carriage return here; without this step it
        // would count as a name.
        std::erase(name, '\r');
        if (name.empty()) continue;
        ColorTableRow row;
        // The position in the grid, skipped rows included, so a message points at the right row of
        // the table.
        row.index = static_cast<int>(r);
        row.reader.name = name;
        row.reader.property = std::string(cell(1));
        std::erase(row.reader.property, '\r');
        if (auto type = parseDecimal(cell(2))) {
            row.reader.type = *type;
            for (std::size_t i = 3; i < 6; ++i) {
                auto colour = parseColorText(cell(i));
                if (!colour) {
                    row.error = fmt::format("column {}: \"{}\" is not a colour", i, cell(i));
                    // Stopping at the first bad colour keeps list positions equal to set indices:
                    // with column 4 unreadable only set 0 is stored, and colorOf gives none for 1
                    // and 2.
                    break;
                }
                row.reader.colorList.push_back(*colour);
            }
        } else {
            row.error = fmt::format("column 2: \"{}\" is not a type", cell(2));
        }
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace qv::game
