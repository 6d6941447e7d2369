#include "platform/render/font/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Renders the breaks as a string: '|' Allowed, '~' Soft, '.' none, one per character.
std::string marks(std::u32string_view text) {
    std::string out;
    for (const LineBreak b : lineBreaks(text)) {
        out += b == LineBreak::Allowed ? '|' : b == LineBreak::Soft ? '~' : '.';
    }
    return out;
}

TEST(LineBreaks, Opportunities) {
    struct Case {
        std::u32string_view text;
        const char* expected;
    };
    const Case cases[] = {
        {U"ab cd  ef", "...|...|."},
        {U"well-known - x", ".....|.....|.|"},
        {U"你好世界", ".|||"},
        {U"你好。世界", ".|.||"},     // no break before the full stop
        {U"「你好」", "..|."},        // nor after the opening bracket, nor before the closing one
        {U"abc你好def", "...|||.."},  // either side of an ideograph
        {U"สวัสดีชาวโลก", ".~.~~.~.~~.~"},  // not beside vowels that lean on a consonant
        {U"a\u200bb", "..|"},             // zero-width space
        {U"a\u00a0b", "..."},             // no-break space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marks(c.text), c.expected);
    }
}

}  // namespace
}  // namespace qv
