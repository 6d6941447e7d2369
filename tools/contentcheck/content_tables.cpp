/*
 * Turns the table files into typed rows and reports what keeps a table from being complete.
 * loadTables checks the start-up list, then sends each table through loadRows, which parses the
 * text for the rows and splits it again to learn the columns, blank cells and file lines. A table
 * that fails to parse stays in the result without rows, so that the remaining tables are still
 * read. The lookups at the end search those rows by id.
 */
#include "contentcheck/content_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "data/table_error.h"
#include "data/table_parser.h"
#include "data/table_text.h"

namespace qv::contentcheck {
namespace {

// Columns whose cell may stay empty: the game reads nothing there, or reads
// the empty text as "none".
const std::map<std::string, std::set<std::string>> kMayBeEmpty = {
    {"WeaponData", {"isTest", "BuffList"}},                   // isTest must be empty; no buffs
    {"SongData", {"Link"}},                                   // only video songs have a watch page
    {"TutorialData", {"imgNameStr", "txtContentStr"}},        // one of them, by tip kind
    {"SceneryData", {"Middle", "Camera", "Static", "Side"}},  // a role the scene leaves empty
};

// `name` picks the file and `kind` the set of columns that may be empty, so "SongData_and_vn"
// shares the "SongData" exceptions. On each early return both rows and lines are still empty, so
// the two never differ in length because of a failed parse.
template <class T>
void loadRows(const ContentFiles& files, const std::string& name, const std::string& kind,
              TableRows<T>& table, Findings& findings) {
    table.file = "Tables/" + name + ".txt";
    const auto text = files.read(table.file);
    if (!text) {
        findings.add(table.file, 0, "the table is missing");
        return;
    }
    const game::TableLines lines = game::SplitTableLines(*text);
    // Index 0 is the caption, 1 the field names and 2 the first row, so fewer than three lines
    // means no data.
    if (lines.lines.size() < 3) {
        findings.add(table.file, 0, "the table has no row (a caption, the field names and rows)");
        return;
    }
    try {
        auto rows = game::TableParser::ParseValue<T>(*text);
        if (!rows) {
            findings.add(table.file, 0, "the table cannot be read");
            return;
        }
        table.rows = std::move(*rows);
    } catch (const game::TableError& error) {
        // The parser stops the table at its first bad cell, so one run shows one such fault per
        // table.
        const game::TableErrorInfo& info = error.info();
        findings.add(table.file, info.line,
                     fmt::format("column {} ({}): want {}, got '{}': {}", info.column, info.field,
                                 info.want, info.got, info.reason));
        return;
    }

    std::vector<std::string_view> cells;
    game::SplitTableCells(lines.lines[1], cells);
    for (std::string_view c : cells)
        if (!c.empty()) table.columns.emplace_back(c);
    const auto& optional = kMayBeEmpty.count(kind) ? kMayBeEmpty.at(kind) : std::set<std::string>{};
    // Compares the row type with the header: a field without a column is reported at the header's
    // line, unless it may be empty.
    for (const auto& field : T::Fields().all())
        if (std::find(table.columns.begin(), table.columns.end(), field.name) ==
                table.columns.end() &&
            !optional.count(field.name))
            findings.add(table.file, lines.fileLines[1],
                         fmt::format("no column for the field {}", field.name));

    for (std::size_t i = 2; i < lines.lines.size(); ++i) {
        game::SplitTableCells(lines.lines[i], cells);
        std::size_t named = 0;
        for (const std::string& column : table.columns) {
            const bool known = T::Fields().find(column) != nullptr;
            // A row with fewer cells than the header counts as blank in the columns it does not
            // reach. With five columns and three cells, the last two are blank.
            const bool blank = named >= cells.size() || cells[named].empty();
            if (known && blank && !optional.count(column))
                findings.add(table.file, lines.fileLines[i],
                             fmt::format("empty cell under {}", column));
            ++named;
        }
        // Pushed once per data line, in file order, because lineOf() and the checks read lines[i]
        // for rows[i].
        table.lines.push_back(lines.fileLines[i]);
    }
}

// Every name of the start-up list has its table text.
void checkTableList(const ContentFiles& files, Findings& findings) {
    const std::string file = "LocalData/Tables.json";
    const auto text = files.read(file);
    if (!text) {
        findings.add(file, 0, "the table list is missing");
        return;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is not an array and
    // so lands in the finding below.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        findings.add(file, 0, "not a JSON array of table names");
        return;
    }
    for (const auto& entry : json) {
        if (!entry.is_string()) {
            findings.add(file, 0, "an entry is not a text");
            continue;
        }
        const std::string name = entry.get<std::string>();
        if (!files.exists("Tables/" + name + ".txt"))
            findings.add(file, 0, fmt::format("'{}' names no file under Tables", name));
    }
}

// Returns the first match when an id occurs twice, and null when none does. The pointer leads into
// the table's own vector, so it lasts only while the tables live and their rows are not changed.
template <class T, class K>
const T* find(const TableRows<T>& table, K key) {
    for (const T& row : table.rows)
        if (key(row)) return &row;
    return nullptr;
}

}  // namespace

const game::SongData* ContentTables::song(int id) const {
    return find(songs, [id](const auto& r) { return r.SongId == id; });
}
const game::SceneData* ContentTables::scene(int id) const {
    return find(scenes, [id](const auto& r) { return r.Id == id; });
}
const game::WeaponData* ContentTables::weapon(int id) const {
    return find(weapons, [id](const auto& r) { return r.Id == id; });
}
const game::ShopSkinData* ContentTables::outfit(int productID) const {
    return find(outfits, [productID](const auto& r) { return r.productID == productID; });
}

ContentTables loadTables(const ContentFiles& files, Findings& findings) {
    ContentTables t;
    // This tests only that the listed files exist; the tables parsed below are a fixed set,
    // whatever the list holds.
    checkTableList(files, findings);
    loadRows(files, "SongData_and_en", "SongData", t.songs, findings);
    // emplace_back() gives a reference to the new element, which loadRows fills before the next
    // one is added; growing the vector would make an older reference invalid.
    for (const char* variant : {"SongData_and_vn", "SongData_and_th", "SongData_and_tw"})
        loadRows(files, variant, "SongData", t.songVariants.emplace_back(), findings);
    loadRows(files, "SongConfig", "SongConfig", t.songConfig, findings);
    loadRows(files, "WeaponData", "WeaponData", t.weapons, findings);
    loadRows(files, "ShopSkinData", "ShopSkinData", t.outfits, findings);
    loadRows(files, "ShopData", "ShopData", t.shop, findings);
    loadRows(files, "GiftData", "GiftData", t.gifts, findings);
    loadRows(files, "RewardData", "RewardData", t.rewards, findings);
    loadRows(files, "ActorData", "ActorData", t.actors, findings);
    loadRows(files, "SceneData_NewPd", "SceneData", t.scenes, findings);
    loadRows(files, "SceneryData", "SceneryData", t.scenery, findings);
    loadRows(files, "GroupThemeData", "GroupThemeData", t.groupThemes, findings);
    loadRows(files, "TaskData", "TaskData", t.tasks, findings);
    loadRows(files, "RemoteData1", "RemoteData1", t.remote, findings);
    loadRows(files, "BuffData", "BuffData", t.buffs, findings);
    loadRows(files, "TutorialData", "TutorialData", t.tutorial, findings);
    return t;
}

}  // namespace qv::contentcheck
