/*
 * Scans the rows once, comparing folded copies of query, name and author. Searching keeps its
 * matches in the shared result, so the reference it returns shows other rows after the next
 * search.
 */
#include "songlist/library/search_ing_logic.h"

#include "data/song_data_manager.h"
#include "platform/base/text.h"

namespace qv::game {
namespace {

// The white space of a regular expression's "\s", Unicode's included.
bool isSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

}  // namespace

std::string SearchIngLogic::Folded(std::string_view text) {
    std::u32string kept;
    for (char32_t c : toCodePoints(text))
        if (!isSpace(c)) kept.push_back(toLower(c));
    return fromCodePoints(kept);
}

void SearchIngLogic::Match(std::string_view text, const std::vector<SongData>& rows,
                           std::vector<SongData>& out) {
    const std::string query = Folded(text);
    // Clearing comes before the scan, so out must not be the vector passed as rows.
    out.clear();
    std::size_t nameMatches = 0;
    for (const SongData& row : rows) {
        // An empty folded query is found in every name, so it returns all rows.
        if (Folded(row.Name).find(query) != std::string::npos) {
            // nameMatches marks where the author matches begin: with 1 name and 2 author matches
            // held, a new name match goes in at index 1.
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(nameMatches++), row);
        } else if (Folded(row.Author).find(query) != std::string::npos) {
            out.push_back(row);
        }
    }
}

const std::vector<SongData>& SearchIngLogic::Searching(std::string_view text) {
    Match(text, SongDataManager::Instance().GetAllItem(), result);
    return result;
}

}  // namespace qv::game
