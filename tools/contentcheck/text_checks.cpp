/*
 * Compares the localization table with a fixed list of languages and adds a finding, with its file
 * line, for each mismatch. checkTexts tests the header, then walks the rows, testing each cell and
 * collecting the keys. The names that content and code use are looked up in those keys, so the
 * walk must come first. Only a missing table or one without texts ends the check early, before any
 * used key is looked up.
 */
#include "contentcheck/text_checks.h"

#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include "data/table_parser.h"
#include "data/table_text.h"

namespace qv::contentcheck {

// In column order: cell k of a row belongs to entry k - 1 here, and the header must match this
// list exactly.
const std::vector<const char*> kLanguages = {
    "English",  "Arabic", "ChineseSimplified", "ChineseTraditional",
    "French",   "German", "Indonesian",        "Italian",
    "Japanese", "Korean", "Portuguese",        "Russian",
    "Spanish",  "Thai",   "Vietnamese"};

namespace {

const std::string kFile = "Tables/Languages.txt";

// The format places of a text: {0}, {1}... (Arabic texts may write the
// digit in Arabic-Indic form, which the game turns back).
std::set<std::string> placesOf(const std::string& text) {
    // The Arabic-Indic digits take several bytes each in UTF-8, so they stand as alternatives; a
    // character class would match their single bytes.
    static const std::regex place(R"(\{(\d+|٠|١|٢)\})");
    // As a set, order and repeats do not count: "{1} of {0}, {1}" gives 0 and 1.
    std::set<std::string> places;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place);
         it != std::sregex_iterator(); ++it) {
        std::string digit = (*it)[1];
        if (digit == "٠") digit = "0";
        if (digit == "١") digit = "1";
        if (digit == "٢") digit = "2";
        places.insert(digit);
    }
    return places;
}

}  // namespace

void checkTexts(const ContentFiles& files, const std::vector<NameUse>& keysUsed,
                Findings& findings) {
    const auto text = files.read(kFile);
    if (!text) {
        findings.add(kFile, 0, "the localization table is missing");
        return;
    }
    // Raw lines, empty cells kept: the game's grid drops empty cells and moves
    // the rest of the line left, so an empty cell is a text in the wrong language.
    const game::TableLines lines = game::SplitTableLines(*text);
    // The header is at index 1 and the texts start at index 2, hence at least three lines.
    if (lines.lines.size() < 3) {
        findings.add(kFile, 0, "the localization table has no texts");
        return;
    }
    std::vector<std::string_view> cells;
    game::SplitTableCells(lines.lines[1], cells);
    std::vector<std::string> header(cells.begin(), cells.end());
    std::vector<std::string> want = {"Key"};
    want.insert(want.end(), kLanguages.begin(), kLanguages.end());
    if (header != want)
        findings.add(kFile, lines.fileLines[1],
                     "the header must be Key and the 15 language ids: English, Arabic, "
                     "ChineseSimplified, ... Vietnamese");

    std::map<std::string, int> keys;  // key -> file line
    for (std::size_t i = 2; i < lines.lines.size(); ++i) {
        const int line = lines.fileLines[i];
        game::SplitTableCells(lines.lines[i], cells);
        const std::string key(cells.empty() ? std::string_view() : cells[0]);
        if (key.empty()) {
            findings.add(kFile, line, "a row without a key");
            continue;
        }
        // emplace keeps the first row's line, so a third copy is also reported against the first.
        // A repeated row still has its cells checked.
        if (auto [it, fresh] = keys.emplace(key, line); !fresh)
            findings.add(kFile, line,
                         fmt::format("key '{}' stands twice (also line {})", key, it->second));
        // want counts the Key column too: 17 cells against 16 are reported as 16 texts, not 15.
        // Short rows are caught cell by cell below.
        if (cells.size() > want.size())
            findings.add(kFile, line,
                         fmt::format("key '{}' has {} texts, not {}", key, cells.size() - 1,
                                     kLanguages.size()));
        // Without an English text this set is empty, so a translation that has places is then
        // reported as differing too.
        const std::set<std::string> english =
            cells.size() > 1 ? placesOf(std::string(cells[1])) : std::set<std::string>{};
        for (std::size_t k = 1; k < want.size(); ++k) {
            const std::string cell(k < cells.size() ? cells[k] : std::string_view());
            if (cell.empty()) {
                findings.add(kFile, line, fmt::format("key '{}' has no {} text", key, want[k]));
                continue;
            }
            if (i > 2 && placesOf(cell) != english)
                findings.add(kFile, line,
                             fmt::format("key '{}': the {} text has other {{n}} places than the "
                                         "English one",
                                         key, want[k]));
        }
    }
    // The grid the game reads must take the table as it stands.
    if (!game::TableParser::ParseGrid(*text, "Languages"))
        findings.add(kFile, 0, "the game cannot read the table as a grid");

    for (const NameUse& use : keysUsed)
        if (!keys.count(use.name))
            findings.add(use.file, use.line,
                         fmt::format("text key '{}' is not in {}", use.name, kFile));
}

}  // namespace qv::contentcheck
