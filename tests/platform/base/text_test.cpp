/*
 * Checks the text helpers at three levels: converting between UTF-8, code points and UTF-16,
 * changing or ignoring case, and cutting strings apart and putting them together. Many checks pair
 * a conversion with its inverse, so a fault in either direction shows up. Edge cases such as
 * malformed bytes, empty separators and positions past the end have defined results here that
 * callers can rely on.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

TEST(Utf8, DecodesValidTextAndReplacesEachBadByte) {
    const std::string text = "a\u00e9\u4e2d\U0001F3B5";  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(toCodePoints(text), (std::u32string{U'a', 0xE9, 0x4E2D, 0x1F3B5}));
    EXPECT_EQ(fromCodePoints(toCodePoints(text)), text);
    EXPECT_TRUE(isValidUtf8(text));
    EXPECT_TRUE(isValidUtf8("\xEF\xBF\xBD"));  // a real U+FFFD is valid

    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // After a bad byte the decoder moves on by one byte, so an invalid three-byte sequence gives
    // three replacements, and a good character behind it survives: C3 followed by '(' gives a
    // replacement and then '('.
    const Case bad[] = {
        {"\x80", {kReplacementChar}},                        // stray continuation
        {"\xC3", {kReplacementChar}},                        // truncated
        {"\xC3(", {kReplacementChar, U'('}},                 // bad continuation
        {"\xC0\xAF", {kReplacementChar, kReplacementChar}},  // overlong '/'
        {"\xED\xA0\x80", {kReplacementChar, kReplacementChar, kReplacementChar}},  // surrogate
        {"\xF4\x90\x80\x80x",
         {kReplacementChar, kReplacementChar, kReplacementChar, kReplacementChar, U'x'}},
        {"\xFFz", {kReplacementChar, U'z'}},
    };
    for (const Case& c : bad) {
        EXPECT_EQ(toCodePoints(c.bytes), c.expected);
        EXPECT_FALSE(isValidUtf8(c.bytes));
    }
    // Surrogates and values above 0x10FFFF are not encodable, so both come out as the three bytes
    // of U+FFFD.
    EXPECT_EQ(encodeUtf8(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(encodeUtf8(0x110000), "\xEF\xBF\xBD");
}

TEST(Utf8, CountsAndCutsByCharacterAndUtf16Unit) {
    const std::string text = "h\u00e9\U0001F3B5\u4e2d!";
    EXPECT_EQ(charCount(text), 5u);
    EXPECT_EQ(utf16Length(text), 6u);  // the emoji takes a surrogate pair
    EXPECT_EQ(toUtf16(text), u"h\u00e9\U0001F3B5\u4e2d!");
    EXPECT_EQ(fromUtf16(toUtf16(text)), text);
    // The literal is split because a hex escape takes in every hex digit that follows, and 'b' is
    // one.
    EXPECT_EQ(fromUtf16(u"a\xD800"
                        "b"),
              "a\xEF\xBF\xBD"
              "b");  // lone surrogate

    // Counts characters, not bytes: the three kept here take 1 + 2 + 4 = 7 bytes.
    EXPECT_EQ(cutToChars(text, 3), "h\u00e9\U0001F3B5");
    EXPECT_EQ(cutToChars(text, 0), "");
    EXPECT_EQ(cutToChars(text, 99), text);
    // The arguments are a start and a count, both in characters. A count that runs past the end is
    // shortened, and a start past the end gives an empty string.
    EXPECT_EQ(substringChars(text, 2, 2), "\U0001F3B5\u4e2d");
    EXPECT_EQ(substringChars(text, 4, 10), "!");
    EXPECT_EQ(substringChars(text, 9, 1), "");
}

TEST(Case, UnicodeLowerAndUpperAcrossScripts) {
    EXPECT_EQ(toLower("HeLLo \u00c9T\u00c9 \u0178"), "hello \u00e9t\u00e9 \u00ff");
    EXPECT_EQ(toLower("\u0394\u0399\u0391\u03a3\u03a4\u0397\u039c\u0391 \u0386"),
              "\u03b4\u03b9\u03b1\u03c3\u03c4\u03b7\u03bc\u03b1 \u03ac");
    EXPECT_EQ(toLower("\u041f\u0420\u0418\u0412\u0415\u0422 \u0401\u0416 \u0406\u0407"),
              "\u043f\u0440\u0438\u0432\u0435\u0442 \u0451\u0436 \u0456\u0457");
    EXPECT_EQ(toLower("\u0110\u1ea0\u1ec6T"), "\u0111\u1ea1\u1ec7t");  // Vietnamese
    EXPECT_EQ(toLower("\u0141\u00d3D\u0179"), "\u0142\u00f3d\u017a");  // Polish
    // U+00D7, the multiplication sign, sits among the accented capitals but has no case, so a
    // fixed offset over that block would corrupt it.
    EXPECT_EQ(toLower("\u4e2d\u6587 123 \u00d7"), "\u4e2d\u6587 123 \u00d7");
    // Sharp s stays as it is, since it has no single-letter capital in this mapping, and final
    // sigma rises to the ordinary capital sigma.
    EXPECT_EQ(toUpper("stra\u00dfe \u03c2 \u00ff"), "STRA\u00dfE \u03a3 \u0178");
    EXPECT_EQ(toLowerAscii("\u00c9A"), "\u00c9a");

    // Every mapping in the tables is a pair: lowering then raising gives the
    // letter back, except for the few letters that have no partner of their own.
    for (char32_t cp = 0; cp < 0x10000; ++cp) {
        if (cp == 0x130 || cp == 0x1E9E) continue;  // I with dot, capital sharp s
        if (toLower(cp) != cp) {
            EXPECT_EQ(toUpper(toLower(cp)), cp) << std::hex << static_cast<std::uint32_t>(cp);
        }
        // These small letters share a capital with another letter; final sigma, for example, rises
        // to the capital sigma, which lowers to the ordinary sigma.
        if (cp == 0xB5 || cp == 0x131 || cp == 0x17F || cp == 0x3C2) continue;
        if (toUpper(cp) != cp) {
            EXPECT_EQ(toLower(toUpper(cp)), cp) << std::hex << static_cast<std::uint32_t>(cp);
        }
    }
}

TEST(Case, IgnoreCaseComparisons) {
    EXPECT_TRUE(equalsIgnoreCase("Level", "LEVEL"));
    EXPECT_FALSE(equalsIgnoreCase("Level", "Levels"));
    EXPECT_FALSE(equalsIgnoreCase("\u00c9", "\u00e9"));  // ASCII only
    // Raw byte order would put 'B' (66) before 'a' (97), so this holds only if case is folded
    // first.
    EXPECT_LT(compareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(compareIgnoreCase("b", "A"), 0);
    // When one string is a prefix of the other, the shorter sorts first.
    EXPECT_LT(compareIgnoreCase("ab", "ABC"), 0);
    EXPECT_EQ(compareIgnoreCase("ABC", "abc"), 0);
    EXPECT_TRUE(startsWithIgnoreCase("Song.MP3", "song"));
    EXPECT_TRUE(endsWithIgnoreCase("Song.MP3", ".mp3"));
    // A suffix longer than the text must give false, not read before its start.
    EXPECT_FALSE(endsWithIgnoreCase("mp3", ".mp3"));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(endsWith("abc", "AB"));
    // Unlike equalsIgnoreCase, this search folds Cyrillic as well.
    EXPECT_TRUE(containsIgnoreCase("\u041c\u041e\u042f \u041f\u0415\u0421\u041d\u042f",
                                   "\u043f\u0435\u0441"));
}

TEST(Pieces, TrimSplitJoinReplace) {
    EXPECT_EQ(trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(trimStart("  x "), "x ");
    EXPECT_EQ(trimEnd("  x "), "  x");
    EXPECT_EQ(trim("   "), "");

    using Parts = std::vector<std::string>;
    // Three separators make four pieces, including the empty one after the last comma.
    EXPECT_EQ(split("a,,b,", ','), (Parts{"a", "", "b", ""}));
    EXPECT_EQ(split("a,,b,", ',', SplitMode::SkipEmpty), (Parts{"a", "b"}));
    EXPECT_EQ(split("1::2::3", "::"), (Parts{"1", "2", "3"}));
    // Empty input gives one empty piece, not an empty list, and an empty separator leaves the text
    // whole.
    EXPECT_EQ(split("", ','), (Parts{""}));
    EXPECT_EQ(split("abc", ""), (Parts{"abc"}));
    EXPECT_EQ(join(Parts{"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(join(std::vector<std::string_view>{}, "/"), "");
    EXPECT_EQ(join(split("x_y_z", '_'), "_"), "x_y_z");

    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");  // left to right, no overlap
    EXPECT_EQ(replaceAll("a.b.c", ".", "::"), "a::b::c");
    // An empty search string matches nothing, so the text comes back unchanged.
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceAll("abab", "ab", ""), "");
}

}  // namespace
}  // namespace qv
