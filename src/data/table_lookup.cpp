// The table parser's side that reaches the table text cache: named tables
// and package tables. The parser proper (table_parser.cpp) reads texts in hand
// only, so it can be built and exercised without a game.
#include "data/table_manager.h"
#include "data/table_parser.h"
#include "data/text_asset_manager.h"
#include "platform/base/log.h"

namespace qv::game {

namespace table_detail {

NamedText loadNamedTable(std::string_view name) {
    TextAssetManager& texts = TextAssetManager::Instance();
    const std::string* text = texts.Load(name);
    if (!text) {
        TableErrorInfo info;
        info.file = "Tables/" + std::string(name) + ".txt";
        info.reason = "no such table in the package or the downloaded resources";
        throw TableError(std::move(info));
    }
    return {*text, texts.Origin(name)};
}

void failNoRows(const std::string& tableName) {
    log::error("Table paser err: {} is null.", tableName);
    TableErrorInfo info;
    info.file = TextAssetManager::Instance().Origin(tableName);
    info.reason = "no rows: a table needs a caption line, a field-name line and at least one row";
    throw TableError(std::move(info));
}

}  // namespace table_detail

std::optional<TableGrid> TableParser::ParseTable(std::string_view name) {
    std::string found;
    const auto text =
        TextAssetManager::Instance().ReadPackageText("Tables/" + std::string(name), &found);
    if (!text) {
        log::error("无法加载表格文件：{}", name);
        return std::nullopt;
    }
    return ParseGrid(*text, found.empty() ? name : std::string_view(found));
}

}  // namespace qv::game
