/*
 * Checks the helpers for names, dates, saved counts, object trees, colours, paths and versions
 * against fixed expected results. Most tests run a table of cases through one function and print
 * the failing input. Only the object tree and package path checks need a Game, because they work
 * on a world or on the game's folders.
 */
#include "core/util.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/build_utils.h"
#include "core/utils.h"
#include "game_fixture.h"
#include "platform/scene/object.h"

namespace qv::game {
namespace {

using test::Game;

// The expected values are literals because imported songs get their ids from this hash, so a
// changed result would change the ids. In the UTF-8 case below, 11 bytes become 8 units: é takes
// two bytes but one unit, the note sign four bytes and two units.
TEST(Util, NameHashGivesTheFixedIdsOfImportedSongNames) {
    EXPECT_EQ(Util::NameHash(u"abc"), 1099313834);
    EXPECT_EQ(-Util::NameHash("abc"), -1099313834) << "the imported song id of abc";
    // Unsigned arithmetic wraps modulo 2^32, where signed would overflow. The sum comes to
    // 371857150.
    EXPECT_EQ(Util::NameHash(u""), static_cast<std::int32_t>(5381u + 5381u * 1566083941u));
    // The length 5 is given explicitly, since a view made from the bare literal would already end
    // at the 0.
    EXPECT_EQ(Util::NameHash(std::u16string_view(u"ab\0cd", 5)), Util::NameHash(u"ab"))
        << "stops at a unit 0";
    // UTF-8 names hash their UTF-16 code units (a surrogate pair is two units).
    EXPECT_EQ(Util::NameHash("h\xC3\xA9llo \xF0\x9F\x8E\xB5"),
              Util::NameHash(u"h\u00e9llo \U0001F3B5"));
    EXPECT_NE(Util::NameHash("abd"), Util::NameHash("abc"));
}

TEST(Util, IsNewerDayComparesCalendarDatesOnly) {
    struct Case {
        CivilTime time0, time1;
        bool newer;
    };
    // Year decides before month, and month before day: 1 January 2021 is newer than 31 December
    // 2020 although both its month and day are smaller. Two minutes across midnight count, five
    // hours within one date do not.
    const Case cases[] = {
        {{2021, 1, 1, 0, 1}, {2020, 12, 31, 23, 59}, true},
        {{2020, 3, 5, 14, 0}, {2020, 3, 5, 9, 0}, false},  // same date
        {{2020, 3, 5, 9, 0}, {2020, 3, 6, 14, 0}, false},  // earlier
        {{2020, 4, 1, 0, 0}, {2020, 3, 31, 23, 0}, true},
        {{2020, 3, 6, 0, 0}, {2020, 3, 5, 23, 59}, true},
        {{2019, 12, 31, 0, 0}, {2020, 1, 1, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Util::IsNewerDay(c.time0, c.time1), c.newer)
            << c.time0.year << "-" << c.time0.month << "-" << c.time0.day << " after "
            << c.time1.year << "-" << c.time1.month << "-" << c.time1.day;
}

TEST(Util, CodedCountsDecodeToThemselves) {
    // The last count is the largest x for which x * 7 + 1357 fits in 32 bits: 306783184 gives
    // 2147483645.
    const std::int32_t counts[] = {
        0, 1, 7, 999, 123456789, (std::numeric_limits<std::int32_t>::max() - 1357) / 7};
    for (std::int32_t x : counts) {
        EXPECT_EQ(Util::DecodeIntData(Util::CodeIntData(x)), x) << x;
        if (x > 0) {
            EXPECT_NE(Util::CodeIntData(x), x) << "saved in coded form";
        }
    }
}

TEST(Util, ObjectTreeHelpers) {
    Game game;
    Object& root = game.world.create("root");
    Object& hidden = game.world.create("hidden", &root);
    Object& leaf = game.world.create("leaf", &hidden);
    hidden.setActive(false);
    // The leaf sits two levels down, below an inactive object, so the layer has to pass through
    // `hidden` to reach it.
    Util::ChangeChildrenLayer(root, 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(leaf.layer(), 5) << "inactive descendants too";

    Object& parent = game.world.create("parent");
    // A parent away from the origin and scaled shows that the item's local values are reset, not
    // its world pose kept: keeping the pose would give local position (-1, -1, -1) and scale 2/3.
    parent.transform().setLocalPosition({4, 5, 6});
    parent.transform().setLocalScale(glm::vec3(3));
    Object& item = game.world.create("item");
    item.transform().setLocalPosition({1, 2, 3});
    item.transform().setLocalEulerAngles({0, 90, 0});
    item.transform().setLocalScale(glm::vec3(2));
    Util::SetTransformToParent(item, &parent);
    EXPECT_EQ(item.parent(), &parent);
    EXPECT_EQ(item.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(item.transform().localScale(), glm::vec3(1));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(item.transform().localRotation(), glm::quat(1, 0, 0, 0));
}

TEST(Utils, HexToColor) {
    struct Case {
        const char* hex;
        int r, g, b, a;  // bytes
    };
    // Short forms double each digit, so 8 becomes 0x88, and a missing alpha means 255. Input that
    // can't be read gives all zeros, which is transparent black, unlike "#000". At most one
    // leading # is accepted.
    const Case cases[] = {
        {"#F00", 255, 0, 0, 255},
        {"F008", 255, 0, 0, 0x88},
        {"#FF000080", 255, 0, 0, 0x80},
        {"#12ab3C", 0x12, 0xab, 0x3c, 255},
        {"#1234567", 0x11, 0x22, 0x33, 255},  // seven digits read as #123
        {"red", 0, 0, 0, 0},
        {"#12345", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"##F00", 0, 0, 0, 0},
        {"#123456789", 0, 0, 0, 0},
        {"#FG0", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Color expected{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        EXPECT_EQ(Utils::HexToColor(c.hex), expected) << c.hex;
    }
}

TEST(Utils, ExtensionsAndPackagePaths) {
    struct Case {
        const char* path;
        const char* removed;
    };
    // Only a dot inside the last path part counts, and not as its first character, so hidden files
    // and dotted folders keep their names.
    const Case cases[] = {
        {"a.b.c", "a.b"},
        {".txt", ".txt"},
        {"song", "song"},
        {"notes/song.txt", "notes/song"},
        {"dir.d/file", "dir.d/file"},
        {"dir/.hidden", "dir/.hidden"},
        {"file.", "file"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::RemoveExtension(c.path), c.removed) << c.path;
    // An existing extension is replaced, not added to, and the new one is passed without its dot.
    EXPECT_EQ(Utils::AddExtension("notes/song.mp3", "txt"), "notes/song.txt");

    Game game;
    EXPECT_EQ(Utils::AppContentPath(), "file:///pkg/StreamingAssets/");
    EXPECT_EQ(Utils::GetDataDir(), "/pkg");
}

TEST(BuildUtils, CheckIsNewVersion) {
    struct Case {
        const char* source;
        const char* target;
        bool newer;
    };
    // Parts compare as numbers: as text, "1.9.0" would wrongly rank above "1.10.0". With fewer
    // than three parts on either side the answer is false, even for 1.2 to 1.3.0.
    const Case cases[] = {
        {"1.2.3", "1.2.4", true},   {"1.2.3", "1.3.0", true},  {"1.9.9", "2.0.0", true},
        {"1.2.3", "1.2.3", false},  {"1.2.4", "1.2.3", false}, {"2.0.0", "1.9.9", false},
        {"1.2", "1.3.0", false},    {"1.2.3", "2", false},     {"1.10.0", "1.9.0", false},
        {"1.2.3.9", "1.2.4", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildUtils::CheckIsNewVersion(c.source, c.target), c.newer)
            << c.source << " -> " << c.target;

    // Capturing starts after the table, so the single line expected below comes from the malformed
    // version alone.
    test::LogCapture log;
    EXPECT_FALSE(BuildUtils::CheckIsNewVersion("1.x.3", "1.2.4"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, log::Level::Error);
    // Only the start is compared, which leaves the text after the line break open.
    EXPECT_TRUE(log.lines[0].text.starts_with(
        "parse version error. clientversion: 1.x.3 serverversion: 1.2.4\n"));
}

}  // namespace
}  // namespace qv::game
