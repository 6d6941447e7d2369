/*
 * Checks that the values behind ConstantData's static accessors belong to the current Game:
 * run-time changes end with it, and settings overrides show in later reads.
 */
#include "data/constant_data.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "resources/const.h"

namespace qv::game {
namespace {

using test::Game;

TEST(ConstantData, RunTimeValuesStartAtTheirDefaultsWithEveryGame) {
    {
        Game game;
        EXPECT_EQ(ConstantData::Fever_Time(), 8.0f);
        EXPECT_EQ(ConstantData::currentTab(), -1);
        // The accessor returns a reference, so this changes the stored value itself: 8 + 2 reads
        // back as 10.
        ConstantData::Fever_Time() += 2;
        ConstantData::IdIndex() = 1;
        ConstantData::isNeedShowHpBar() = false;
        EXPECT_EQ(ConstantData::Fever_Time(), 10.0f);
        EXPECT_EQ(ConstantData::keyIndex(), 1) << "IdIndex reads and writes keyIndex";
    }
    // The first Game ended with its block, so the two never overlap; keyIndex, left at 1 there,
    // must read 0 here.
    Game next;
    EXPECT_EQ(ConstantData::Fever_Time(), 8.0f);
    EXPECT_EQ(ConstantData::keyIndex(), 0);
    EXPECT_TRUE(ConstantData::isNeedShowHpBar());
    EXPECT_EQ(ConstantData::SearchResultCount(), 40);
}

TEST(ConstantData, FoldersAndKeysComeFromTheGameAndItsSettings) {
    Game game;
    EXPECT_EQ(ConstantData::dataDirPath(), "/data/");
    EXPECT_EQ(ConstantData::apiKey(), "k-123");
    EXPECT_EQ(ConstantData::Rank_String_Android(), "");
    const std::vector<std::string> board{"leaderboard_id=QV7RANK2026SEASON1"};
    EXPECT_TRUE(game.settings.applyOverrides(board).empty());
    // The same accessor, read before and after the override, must follow the settings and not keep
    // its first answer.
    EXPECT_EQ(ConstantData::Rank_String_Android(), "QV7RANK2026SEASON1");
    EXPECT_TRUE(game.settings.describe("leaderboard_id").starts_with("leaderboard_id = (set)"));
    EXPECT_EQ(Const::FILE_VERSION(), "allver-141.ver.txt");
}

}  // namespace
}  // namespace qv::game
