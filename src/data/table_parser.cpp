/*
 * Holds the non-template side of the table parser: the log lines and the cell failure that the
 * header's templates call, plus the raw grid. The grid path drops empty cells before numbering
 * them while ParseObject keeps them, so one line can give a value different columns on the two
 * paths.
 */
#include "data/table_parser.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace qv::game {

namespace table_detail {

void logEmptyText() {
    log::error("数据为空");
}

void logTooFewLines(std::string_view subject) {
    log::error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", subject);
}

void logRowFailed(std::string_view subject) {
    log::error("表格文件行数错误：{}", subject);
}

void failCell(std::string_view file, const TableLines& lines, int idx, int column,
              std::string_view fieldName, std::string_view typeName, std::string_view cell,
              const char* reason) {
    TableErrorInfo info;
    info.file = std::string(file);
    info.reason = reason;
    info.row = idx + 1;
    info.line = lines.fileLines[static_cast<std::size_t>(idx)];
    info.column = column + 1;
    info.field = std::string(fieldName);
    info.want = std::string(typeName);
    info.got = std::string(cell);
    log::error("{}", reason);
    log::error("ParseError: Row={} Column={} Name={} Want={} Get={}", info.row, info.column,
               info.field, info.want, info.got);
    throw TableError(std::move(info));
}

}  // namespace table_detail

std::vector<std::string> TableParser::ParseLine(std::string_view line) {
    return split(line, '\t', SplitMode::SkipEmpty);
}

std::optional<TableGrid> TableParser::ParseGrid(std::string_view text, std::string_view name) {
    const TableLines lines = SplitTableLines(text);
    if (lines.lines.size() <= 2) {
        table_detail::logTooFewLines(name);
        return std::nullopt;
    }
    // The names "Id" and "Name" give 3 columns, so a line may carry one unnamed cell; a fourth
    // throws below.
    const int columns = static_cast<int>(ParseLine(lines.lines[1]).size()) + 1;
    TableGrid grid(columns, static_cast<int>(lines.lines.size()));
    for (std::size_t i = 1; i < lines.lines.size(); ++i) {
        const std::vector<std::string> cells = ParseLine(lines.lines[i]);
        if (static_cast<int>(cells.size()) > columns) {
            table_detail::logRowFailed(name);
            TableErrorInfo info;
            info.file = std::string(name);
            info.row = static_cast<int>(i) + 1;
            info.line = lines.fileLines[i];
            info.reason = fmt::format("{} cells, more than the {} columns of the grid",
                                      cells.size(), columns);
            throw TableError(std::move(info));
        }
        // The caption line is skipped, so the names land in grid row 0; a text of 5 lines fills
        // rows 0 to 3 of 5.
        for (std::size_t j = 0; j < cells.size(); ++j)
            grid.set(static_cast<int>(j), static_cast<int>(i) - 1,
                     replaceAll(cells[j], "\"\"", "\""));
    }
    return grid;
}

}  // namespace qv::game
