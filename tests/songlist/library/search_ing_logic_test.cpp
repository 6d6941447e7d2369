/*
 * Checks three static functions of the song library with no game or window running: the search
 * match, the order of row types in a song list, and the group picked from a scroll position. Each
 * expectation is an exact value or list, so order counts as much as content. The search tests
 * build their rows by hand and compare only the ids of the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "songlist/library/level_wnd.h"
#include "songlist/library/search_ing_logic.h"
#include "songlist/library/ui_song_list.h"

namespace qv::game {
namespace {

SongData row(int id, std::string name, std::string author) {
    SongData s;
    s.SongId = id;
    s.Name = std::move(name);
    s.Author = std::move(author);
    return s;
}

std::vector<int> idsOf(const std::vector<SongData>& songs) {
    std::vector<int> ids;
    for (const SongData& s : songs) ids.push_back(s.SongId);
    return ids;
}

// Rows that match by name come first, in table order, then those that match by author alone. For
// "beta", rows 3 and 4 match by name and row 1 by author, which gives {3, 4, 1}.
TEST(SearchIngLogic, MatchesNamesFirstThenAuthorsIgnoringBlanksAndCase) {
    const std::vector<SongData> table = {
        row(1, "Alpha Road", "Beta Band"),  // author matches "beta"
        row(2, "Moonlit Keys", "Quorvel Sound"),
        row(3, "Beta Wave", "Night Owl"),  // name matches "beta"
        row(4, "Beta Bop", "Beta Band"),   // both: listed once, as a name
        row(5, "Été Lumière", "Chœur d\u2019Or"),
    };
    struct Case {
        const char* query;
        std::vector<int> ids;
    } cases[] = {
        {"  moon LIT", {2}},
        {"beta", {3, 4, 1}},
        {"BETA band", {1, 4}},  // blanks go on both sides: "betaband" is in two authors
        {"\u00a0\u3000 ", {1, 2, 3, 4, 5}},  // only white space: every row in table order
        {"été lum", {5}},                    // letter case beyond ASCII
        {"zzqx", {}},
    };
    std::vector<SongData> out;
    for (const Case& c : cases) {
        SearchIngLogic::Match(c.query, table, out);
        EXPECT_EQ(idsOf(out), c.ids) << "query '" << c.query << "'";
    }
}

// Both searches fill the same vector. If Match only appended, the second would return {1, 2}
// instead of {2}.
TEST(SearchIngLogic, EachSearchStartsFromAnEmptyResult) {
    const std::vector<SongData> table = {row(1, "Orbit", "A"), row(2, "Coin Rush", "B")};
    std::vector<SongData> out;
    SearchIngLogic::Match("orbit", table, out);
    SearchIngLogic::Match("coin", table, out);
    EXPECT_EQ(idsOf(out), (std::vector<int>{2}));
}

// In the expected rows 0 is a song and 2 a weapon. With 7 songs and 2 weapons, the third and sixth
// places go to weapons and the last three songs follow. With 1 song the third place is never
// reached by songs alone, so all 3 weapons trail it. Without weapons switched on, their count has
// no effect.
TEST(UISongList, WeaponRowsGoInEveryThirdPlaceThenAtTheEnd) {
    struct Case {
        int songs, weapons;
        bool withWeapons;
        std::vector<int> rows;
    } cases[] = {
        {7, 2, true, {0, 0, 2, 0, 0, 2, 0, 0, 0}},
        {1, 3, true, {0, 2, 2, 2}},
        {2, 3, true, {0, 0, 2, 2, 2}},
        {0, 1, true, {2}},
        {3, 2, false, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UISongList::RowTypes(c.songs, c.weapons, c.withWeapons), c.rows)
            << c.songs << " songs, " << c.weapons << " weapons";
}

// Position 1 is the top of the list and 0 the bottom, so the page grows as p falls: with 5
// entries, 0.5 gives page 2 and 0 gives page 4. Positions beyond either end stay on the first or
// last page, and an empty list gives 0.
TEST(LevelWnd, ScrollPositionPicksTheGroupUnderTheView) {
    struct Case {
        float p;
        int entries, page;
    } cases[] = {
        {1, 5, 0},     {0.999f, 5, 0}, {0.5f, 5, 2}, {0, 5, 4},
        {-0.4f, 5, 4}, {1.2f, 5, 0},   {0.3f, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelWnd::PageOf(c.p, c.entries), c.page) << "p " << c.p;
}

}  // namespace
}  // namespace qv::game
