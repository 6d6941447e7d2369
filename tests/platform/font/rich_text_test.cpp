/*
 * Parses tagged strings and checks the three parallel results: the visible text, an attribute
 * index per character and the byte offset each character came from. Colours are compared after
 * drawnColor has combined a character's attributes with a text colour, so the checks see what
 * would be drawn. Malformed tags and broken UTF-8 are covered as well, since both must still yield
 * text.
 */
#include "platform/render/font/rich_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/text.h"

namespace qv {
namespace {

// The state outside all tags, with size 40 and no bold; characters after the last closing tag must
// equal it again.
const TextAttr kBase{false, {}, false, 40};
constexpr Color kRed{1, 0, 0, 1};

std::string plain(const RichText& r) {
    return fromCodePoints(r.text);
}

// Attributes are shared: attr[i] is an index into attrs, not the attribute itself. Drawing over
// white means red can only come from a tag.
Color colorAt(const RichText& r, std::size_t i) {
    return drawnColor(r.attrs[r.attr[i]], Color::white());
}

TEST(RichText, TagsAreStrippedAndApplied) {
    struct Case {
        const char* input;
        const char* text;
        const char* red;  // 'r' marks characters drawn red; "" for none
    };
    // A tag that is unknown or malformed stays in the text as written. In <<b>> only the inner <b>
    // is a tag, which leaves <>.
    const Case cases[] = {
        {"a<color=#ff0000>bc</color>d", "abcd", ".rr."},
        {"<color=#FF0000>x", "x", "r"},  // left open: runs to the end
        {"<color=red>a</color><color='#f00'>b</color>", "ab", "rr"},
        {"<color=#00ff00><color=#ff0000>a</color>b</color>", "ab", "r."},
        {"<b><color=#ff0000>a</b>b</color>c", "abc",
         "rr."},                         // misnested: each close ends its own kind
        {"</color>a", "</color>a", ""},  // nothing open to close
        {"<colour=#ff0000>a", "<colour=#ff0000>a", ""},
        {"<color=#ggg>a</color>", "<color=#ggg>a</color>", ""},
        {"<size=abc>a<size=-3>", "<size=abc>a<size=-3>", ""},
        {"<<b>>", "<>", ""},
        {"1 < 2 > 0", "1 < 2 > 0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const RichText r = parseRichText(c.input, kBase, true);
        EXPECT_EQ(plain(r), c.text);
        std::string red = c.red;
        // An empty pattern grows to one dot per parsed character, so it means that no character is
        // red.
        if (red.empty()) red.assign(r.text.size(), '.');
        // Fatal, because the loop below indexes both strings with the same i.
        ASSERT_EQ(r.text.size(), red.size());
        for (std::size_t i = 0; i < r.text.size(); ++i) {
            EXPECT_EQ(colorAt(r, i) == kRed, red[i] == 'r') << "character " << i;
        }
    }
}

TEST(RichText, BoldSizeAndAlphaAttributes) {
    const RichText r =
        parseRichText("<b>a</b><size=60>b</size><color=#ff000080>c</color>d", kBase, true);
    ASSERT_EQ(plain(r), "abcd");
    EXPECT_TRUE(r.attrs[r.attr[0]].bold);
    EXPECT_FLOAT_EQ(r.attrs[r.attr[1]].size, 60);
    EXPECT_FALSE(r.attrs[r.attr[1]].bold);
    // A tag's alpha multiplies the text colour's alpha; its rgb replaces the text's.
    const Color drawn = drawnColor(r.attrs[r.attr[2]], Color{0, 0, 1, 0.5f});
    // 0x80 is 128, so the drawn alpha is 0.5 * 128 / 255, about 0.251.
    EXPECT_EQ(drawn, Color(1, 0, 0, 0.5f * 128 / 255));
    EXPECT_EQ(drawnColor(r.attrs[r.attr[1]], Color{0, 0, 1, 0.5f}), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(r.attrs[r.attr[3]], kBase);
}

TEST(RichText, PlainModeKeepsTagsAndSourceOffsetsPointIntoTheInput) {
    const RichText off = parseRichText("<b>é</b>", kBase, false);
    EXPECT_EQ(plain(off), "<b>é</b>");

    const std::string input = "x<color=#fff>é\t\r\nд";
    const RichText r = parseRichText(input, kBase, true);
    ASSERT_EQ(r.text, U"xé \nд");  // tab is a space, CR is dropped
    // Offsets count UTF-8 bytes: the tag fills bytes 1 to 12, é takes 13 and 14, the tab is 15,
    // the dropped CR 16, the newline 17.
    const std::size_t expected[] = {0, 13, 15, 17, 18};
    for (std::size_t i = 0; i < r.text.size(); ++i) EXPECT_EQ(r.source[i], expected[i]) << i;

    // 0xff is never valid in UTF-8 and 0xc3 lacks its second byte; each becomes one replacement
    // character.
    const RichText bad = parseRichText("a\xff\xc3", kBase, true);
    EXPECT_EQ(bad.text, U"a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace qv
