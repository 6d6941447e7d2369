/*
 * Checks the game log's threshold, prefixes, output levels and formatting against the lines that
 * the fixture's capture receives. The threshold belongs to the running game, so the tests build a
 * new Game wherever they need it back at its starting value. A small type that counts its own
 * formatting shows whether a filtered line did any work.
 */
#include "core/game_log.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace qv::game {
namespace {

using test::Game;
using test::LogCapture;

// Counts how often it is formatted, to show that filtered lines format nothing.
struct Counted {
    // A pointer, because the formatter gets a const object that may be a copy; the count has to
    // land in the test's own variable.
    int* formats;
};

}  // namespace
}  // namespace qv::game

// A specialisation must stand in a namespace enclosing fmt's template, which is why qv::game is
// closed above and opened again below.
template <>
struct fmt::formatter<qv::game::Counted> : fmt::formatter<int> {
    auto format(const qv::game::Counted& c, fmt::format_context& ctx) const {
        // Prints the count after raising it, so the first formatting yields 1.
        return fmt::formatter<int>::format(++*c.formats, ctx);
    }
};

namespace qv::game {
namespace {

void writeAll() {
    GameLog::Debug("d");
    GameLog::Info("i");
    GameLog::Warn("w");
    GameLog::Error("e");
}

TEST(GameLog, ThresholdFiltersAndEachLevelUsesItsPrefixAndStream) {
    struct Case {
        int threshold;
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {0, {"[DEBUG]--d", "[INFO]--i", "[WARN]--w", "[ERROR]--e"}},  // never set
        {1, {"[DEBUG]--d", "[INFO]--i", "[WARN]--w", "[ERROR]--e"}},
        {2, {"[INFO]--i", "[WARN]--w", "[ERROR]--e"}},
        {4, {"[ERROR]--e"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        Game game;
        // Row 0 leaves the setter uncalled to test the starting value. Otherwise a line passes
        // when its level is at or above the threshold: 2 drops Debug, 4 leaves Error alone.
        if (c.threshold) GameLog::SetDebugLevel(static_cast<EDebugLevel>(c.threshold));
        writeAll();
        std::vector<std::string> printed;
        for (auto& line : game.log.lines) printed.push_back(line.text);
        EXPECT_EQ(printed, c.printed) << "threshold " << c.threshold;
    }

    Game game;
    writeAll();
    // Debug lines share the Info level of the platform log and differ from Info lines by prefix
    // alone.
    const log::Level streams[] = {log::Level::Info, log::Level::Info, log::Level::Warn,
                                  log::Level::Error};
    ASSERT_EQ(game.log.lines.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(game.log.lines[i].level, streams[i]) << i;
}

TEST(GameLog, FormatsOnlyLinesThatPassAndKeepsBracesOfPlainMessages) {
    Game game;
    int formats = 0;
    GameLog::SetDebugLevel(EDebugLevel::Warn);
    GameLog::Info("skipped {0}", Counted{&formats});
    EXPECT_EQ(formats, 0);
    GameLog::Warn("song {0} of {1}", Counted{&formats}, "pack");
    EXPECT_EQ(formats, 1);
    // With no arguments the text is not treated as a format string, so the braces survive.
    GameLog::Error("{0} stays as written");
    ASSERT_EQ(game.log.lines.size(), 2u);
    EXPECT_EQ(game.log.lines[0].text, "[WARN]--song 1 of pack");
    EXPECT_EQ(game.log.lines[1].text, "[ERROR]--{0} stays as written");
}

TEST(GameLog, ExceptionsWriteNothingAndTheThresholdGoesWithTheGame) {
    {
        Game game;
        GameLog::Exception(std::runtime_error("boom"));
        EXPECT_TRUE(game.log.lines.empty());
        GameLog::SetDebugLevel(EDebugLevel::Exception);
        EXPECT_EQ(GameLog::DebugLevel(), EDebugLevel::Exception);
    }
    Game next;
    EXPECT_EQ(static_cast<int>(GameLog::DebugLevel()), 0) << "a new game starts at 0";
    next.context.reset();
    // A second capture takes over the log sink, so the line written without a game is looked for
    // here and not in next.log.
    LogCapture log;
    GameLog::Debug("no game");
    EXPECT_EQ(log.count("[DEBUG]--no game"), 1u) << "without a game every line prints";
}

}  // namespace
}  // namespace qv::game
