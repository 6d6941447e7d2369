#pragma once
// Turns a table text (see table_text.h) into rows of a row type, converting
// each cell by the type of the field its column names (table_fields.h). Also
// used for note charts, which are table texts too.
//
// Matching: column k of a row line sets the field named by the k-th non-empty
// name of line 2 (exact case). A name that matches no field is ignored; a
// field without a column, a cell past the end of a line and an empty cell
// leave the field at its constructor value.
//
// Failures: the parser logs to the engine's log. A text that is empty or has
// fewer than 3 lines gives nothing (an empty table is an error for the
// caller, not an empty list). A cell that does not fit its field throws
// TableError naming the row, column, field, type and cell; no partial list
// is returned.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/table_error.h"
#include "data/table_fields.h"
#include "data/table_grid.h"
#include "data/table_text.h"

namespace qv::game {

namespace table_detail {
void logEmptyText();
void logTooFewLines(std::string_view subject);
void logRowFailed(std::string_view subject);
// Logs the cell's fault and throws its TableError.
[[noreturn]] void failCell(std::string_view file, const TableLines& lines, int idx, int column,
                           std::string_view fieldName, std::string_view typeName,
                           std::string_view cell, const char* reason);
struct NamedText {
    std::string_view text;  // owned by the text cache
    std::string file;       // where it came from, for errors
};
// The cached text of a named table; throws TableError when there is none.
NamedText loadNamedTable(std::string_view name);
}  // namespace table_detail

class TableParser {
  public:
    template <class T>
    using Field = typename TableFields<T>::Field;
    // (column index, field) pairs in column order; 0-based columns.
    template <class T>
    using PropertyInfos = std::vector<std::pair<int, const Field<T>*>>;

    // Rows of type T parsed from a table text, one per row line in file
    // order; nothing when the text is empty or shorter than 3 lines.
    template <class T>
    static std::optional<std::vector<T>> ParseValue(std::string_view value) {
        return parseRows<T>(value, value, {});
    }

    // Rows of the named table from the table text cache (TextAssetManager);
    // messages name the table instead of quoting the text. Throws TableError
    // when no text of that name is cached or in the package.
    template <class T>
    static std::optional<std::vector<T>> Parse(std::string_view name) {
        const table_detail::NamedText named = table_detail::loadNamedTable(name);
        return parseRows<T>(named.text, name, named.file);
    }

    // Column index -> field of T, for the field-name line; unmatched names
    // get no entry. Empty names are dropped before the columns are numbered.
    template <class T>
    static PropertyInfos<T> GetPropertyInfos(std::string_view memberLine) {
        PropertyInfos<T> infos;
        const TableFields<T>& fields = T::Fields();
        int column = 0;
        std::size_t start = 0;
        while (start <= memberLine.size()) {
            std::size_t tab = memberLine.find('\t', start);
            if (tab == std::string_view::npos) tab = memberLine.size();
            const std::string_view name = memberLine.substr(start, tab - start);
            if (!name.empty()) {
                if (const Field<T>* f = fields.find(name)) infos.emplace_back(column, f);
                ++column;
            }
            start = tab + 1;
        }
        return infos;
    }

    // One row from lines.lines[idx] (0-based among the non-empty lines).
    // `file` names the text in a thrown TableError.
    template <class T>
    static T ParseObject(const TableLines& lines, int idx, const PropertyInfos<T>& propertyInfos,
                         std::string_view file = {}) {
        thread_local std::vector<std::string_view> cells;
        T row{};
        SplitTableCells(lines.lines[static_cast<std::size_t>(idx)], cells);
        for (const auto& [column, field] : propertyInfos) {
            if (static_cast<std::size_t>(column) >= cells.size()) continue;
            const std::string_view cell = cells[static_cast<std::size_t>(column)];
            if (cell.empty()) continue;
            if (const char* why = field->set(row, cell))
                table_detail::failCell(file, lines, idx, column, field->name, field->typeName, cell,
                                       why);
        }
        return row;
    }

    // Converts one cell into the field of obj; throws TableError (without a
    // place) when it does not fit.
    template <class T>
    static void ParsePropertyValue(T& obj, const Field<T>& fieldInfo, std::string_view valueStr) {
        if (valueStr.empty()) return;
        if (const char* why = fieldInfo.set(obj, valueStr)) {
            TableErrorInfo info;
            info.reason = why;
            info.field = fieldInfo.name;
            info.want = fieldInfo.typeName;
            info.got = std::string(valueStr);
            throw TableError(std::move(info));
        }
    }

    // The cells of one line split on tabs, empty cells dropped.
    static std::vector<std::string> ParseLine(std::string_view line);

    // The raw grid of the package table "Tables/<name>" (not through the text
    // cache): (non-empty names of line 2) + 1 columns and (number of lines)
    // rows; cell j of line n (n from 2) goes to [j, n - 2] with every pair of
    // double quotes made one, empty cells dropped first. Nothing when the text
    // is missing or has 2 lines or fewer; throws TableError for a line with
    // more cells than the grid has columns.
    static std::optional<TableGrid> ParseTable(std::string_view name);
    // The same for a text in hand.
    static std::optional<TableGrid> ParseGrid(std::string_view text, std::string_view name);

  private:
    template <class T>
    static std::optional<std::vector<T>> parseRows(std::string_view text, std::string_view subject,
                                                   std::string_view file) {
        if (text.empty()) {
            table_detail::logEmptyText();
            return std::nullopt;
        }
        const TableLines lines = SplitTableLines(text);
        if (lines.lines.size() < 3) {
            table_detail::logTooFewLines(subject);
            return std::nullopt;
        }
        const PropertyInfos<T> infos = GetPropertyInfos<T>(lines.lines[1]);
        std::vector<T> rows;
        rows.reserve(lines.lines.size() - 2);
        try {
            for (std::size_t idx = 2; idx < lines.lines.size(); ++idx)
                rows.push_back(ParseObject<T>(lines, static_cast<int>(idx), infos, file));
        } catch (const TableError&) {
            table_detail::logRowFailed(subject);
            throw;
        }
        return rows;
    }
};

}  // namespace qv::game
