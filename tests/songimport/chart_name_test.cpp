#include "songimport/chart_name.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/base/text.h"
#include "songimport/song_import_flow.h"

namespace qv::game {
namespace {

std::string repeat(std::string_view part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

// 95 characters, 275 bytes: a title of the video site in CJK with some
// Latin letters, too long for a file name with ".txt" after it.
const std::string kLongTitle = repeat("夜", 90) + "Drive";

TEST(ChartName, ShortTitlesKeepTheNameTheyAlwaysHad) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Night Drive", "Night Drive"},
        {"AC/DC Live", "ACDC Live"},
        {"Song #1?%", "Song #1?%"},
        {"夜の街", "夜の街"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartNameOf(c.title), c.name) << c.title;
    // The device import names a song after its file the same way.
    EXPECT_EQ(SongImportFlow::SongNameOf("/music/My Song.mp3"), "My Song");
}

TEST(ChartName, ControlCharactersAndBrokenBytesGo) {
    using namespace std::string_literals;
    EXPECT_EQ(ChartNameOf("a\0b\tc\nd\x7f"s
                          "e\u0085f"),
              "abcdef");
    EXPECT_EQ(ChartNameOf("bad\xff"), "bad\uFFFD");
    // Nothing left: still a name, and one of its own.
    const std::string none = ChartNameOf("\x01\x02/");
    EXPECT_EQ(none.size(), 9u);
    EXPECT_EQ(none[0], '~');
    EXPECT_NE(none, ChartNameOf("\x03"));
}

TEST(ChartName, LongTitlesFitAFileNameAndStayApart) {
    ASSERT_EQ(kLongTitle.size(), 275u);
    const std::string name = ChartNameOf(kLongTitle);
    EXPECT_LE(name.size() + std::string(".analysis").size() + 23, 255u);
    EXPECT_TRUE(isValidUtf8(name));
    EXPECT_EQ(name.substr(0, 6), "夜夜");
    EXPECT_EQ(name.find('~'), name.size() - 9);
    // The same title always gives the same name; another ending another one.
    EXPECT_EQ(ChartNameOf(kLongTitle), name);
    EXPECT_NE(ChartNameOf(repeat("夜", 90) + "Drivf"), name);
    EXPECT_EQ(ChartNameOf(repeat("a", int(kMaxChartNameBytes))),
              repeat("a", int(kMaxChartNameBytes)));
    EXPECT_EQ(ChartNameOf(repeat("a", int(kMaxChartNameBytes) + 1)).size(), kMaxChartNameBytes);
}

}  // namespace
}  // namespace qv::game
