#include "platform/render/font/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/text.h"

namespace qv {
namespace {

// The text with '|' where a line may start.
std::string marked(std::string_view utf8) {
    const std::u32string text = toCodePoints(utf8);
    const std::vector<LineBreak> breaks = lineBreaks(text);
    EXPECT_EQ(breaks.size(), text.size());
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (breaks[i] == LineBreak::Allowed) out += U'|';
        out += text[i];
    }
    return fromCodePoints(out);
}

TEST(LineBreaks, OpportunitiesPerScript) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        // Latin: after spaces (which hang at the line's end) and hyphens,
        // never inside numbers.
        {"ab cd  ef", "ab |cd  |ef"},
        {"well-known - x", "well-|known |- |x"},
        {"10,000 coins 1.5x", "10,000 |coins |1.5x"},
        {"Fever lasts longer", "Fever |lasts |longer"},
        {"Überraschungs-Bonus für Künstler", "Überraschungs-|Bonus |für |Künstler"},
        // Thai has no spaces: words come from the dictionary, and a syllable
        // or a word is never split.
        {"สวัสดีชาวโลก", "สวัสดี|ชาว|โลก"},
        {"ฉันชอบเล่นเกมดนตรี", "ฉัน|ชอบ|เล่น|เกม|ดนตรี"},
        {"ภาษาไทยเป็นภาษาที่สวยงาม", "ภาษา|ไทย|เป็น|ภาษา|ที่|สวยงาม"},
        // The game's loanwords the dictionary lacks ("perfect", "checkpoint")
        // stay whole wherever they stand.
        {"ขยายช่วงเพอร์เฟกต์อีก", "ขยาย|ช่วง|เพอร์เฟกต์|อีก"},
        {"เป็น เพอร์เฟกต์", "เป็น |เพอร์เฟกต์"},
        {"จุดเช็กพอยต์แรก", "จุด|เช็กพอยต์|แรก"},
        // CJK: between ideographs, but never before closing or after opening
        // punctuation.
        {"你好世界", "你|好|世|界"},
        {"你好。世界", "你|好。|世|界"},
        {"「你好」", "「你|好」"},
        {"abc你好def", "abc|你|好|def"},
        // Arabic: at spaces, in logical order.
        {"مرحبا بالعالم", "مرحبا |بالعالم"},
        // A zero-width space offers a break, a no-break space takes it away.
        {"a\u200bb", "a\u200b|b"},
        {"a\u00a0b", "a\u00a0b"},
        // An emoji sequence joined by ZWJ or a skin tone stays whole.
        {"👩‍💻👍🏽x", "👩‍💻|👍🏽|x"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marked(c.text), c.expected) << c.text;
    }
}

TEST(LineBreaks, DamagedCodePointsKeepIndexesInStep) {
    // A lone surrogate and a value past Unicode come from broken input; the
    // breaks after them still land on the right characters.
    const std::u32string text{U'a', char32_t{0xd800}, U' ', U'b', char32_t{0x110000}, U' ', U'c'};
    const std::vector<LineBreak> breaks = lineBreaks(text);
    ASSERT_EQ(breaks.size(), text.size());
    EXPECT_EQ(breaks[3], LineBreak::Allowed);
    EXPECT_EQ(breaks[6], LineBreak::Allowed);
    EXPECT_EQ(breaks[0], LineBreak::None);
}

}  // namespace
}  // namespace qv
