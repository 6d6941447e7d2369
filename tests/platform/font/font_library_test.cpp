#include "platform/render/font/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

class Fonts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(); }
    static void TearDownTestSuite() { fonts_.reset(); }

    static std::shared_ptr<const TextLayout> lay(std::string_view text, const TextStyle& style = {},
                                                 glm::vec2 box = {kUnbounded, kUnbounded},
                                                 float scale = 1) {
        return fonts_->layout(text, style, box, scale);
    }

    static inline std::unique_ptr<FontLibrary> fonts_;
};

const GlyphQuad* quadFor(const TextLayout& l, std::uint32_t source) {
    for (const auto& q : l.quads) {
        if (q.source == source) return &q;
    }
    return nullptr;
}

TEST_F(Fonts, MenuFaceAndFallbacksAreInstalled) {
    for (const bool bold : {true, false}) {
        const auto face = fonts_->findFace("Quicksand", bold);
        ASSERT_TRUE(face) << "Quicksand " << (bold ? "Bold" : "Regular")
                          << " is missing: install the Debian package fonts-quicksand";
        EXPECT_EQ(face->bold, bold);
    }
    for (const auto family : FontLibrary::fallbackFamilies()) {
        EXPECT_TRUE(fonts_->findFace(family, true))
            << family << " is missing: install the Debian package "
            << FontLibrary::packageFor(family);
    }
    // Fontconfig answers every query with something; a family we lack must not pass for found.
    EXPECT_FALSE(fonts_->findFace("No Such Family Anywhere", false));

    const auto chain = fonts_->fallbackChain("Quicksand", true);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front().family, "Quicksand");
    EXPECT_TRUE(chain.front().bold);
    EXPECT_NE(chain.front().path.find("Bold"), std::string::npos) << chain.front().path;
}

TEST_F(Fonts, EveryScriptDrawsRealGlyphs) {
    struct Sample {
        const char* script;
        const char* text;
        std::size_t minQuads;
    };
    const Sample samples[] = {
        {"Latin", "Hello world", 10},
        {"Cyrillic", "Привет мир", 9},
        {"Arabic", "مرحبا بالعالم", 8},  // joined: ligatures may merge letters
        {"Thai", "สวัสดีชาวโลก", 12},      // marks are glyphs of their own
        {"Han", "你好世界", 4},
        {"Devanagari", "नमस्ते", 3},         // in no chain: found by asking the system for coverage
        {"Emoji", "🎵😀👍🏽", 3},  // a skin tone joins its hand
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.script);
        const auto l = lay(s.text);
        ASSERT_GE(l->quads.size(), s.minQuads);
        for (const auto& q : l->quads)
            EXPECT_NE(q.glyph, 0u) << "missing glyph at byte " << q.source;
        EXPECT_EQ(l->lineCount(), 1);
        EXPECT_GT(l->size.x, 0);
    }
}

TEST_F(Fonts, EmojiDrawInTheirColoursAtTheTextSize) {
    // The emoji face has colour bitmaps of one large size only: they are
    // scaled to the text and keep their own colours under any text colour.
    TextStyle style;
    style.size = 40;
    style.color = Color{0.2f, 0.1f, 0.4f, 0.5f};
    const std::string text = "a😀b";
    const auto l = lay(text, style);
    ASSERT_EQ(l->quads.size(), 3u);
    const GlyphQuad& a = l->quads[0];
    const GlyphQuad& emoji = l->quads[1];
    const GlyphQuad& b = l->quads[2];
    EXPECT_FALSE(a.colour);
    ASSERT_TRUE(emoji.colour);
    EXPECT_NE(emoji.glyph, 0u);
    EXPECT_EQ(emoji.color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(a.color, style.color);
    const glm::vec2 size = emoji.max - emoji.min;
    EXPECT_GT(size.y, 40 * 0.8f);
    EXPECT_LT(size.y, 40 * 1.4f);
    EXPECT_LT(b.min.x - a.max.x, 40 * 1.6f);  // the advance is scaled too
    EXPECT_GT(b.min.x, emoji.max.x - 2);
    const Texture& page = *fonts_->atlasPage(emoji.page);
    ASSERT_EQ(page.format(), PixelFormat::Rgba8);
    EXPECT_EQ(fonts_->atlasPage(a.page)->format(), PixelFormat::R8);
    // The face is yellow: some texel inside it is far from grey.
    bool coloured = false;
    const int x0 = static_cast<int>(emoji.uvMin.x * page.width());
    const int y0 = static_cast<int>(emoji.uvMin.y * page.height());
    for (int y = y0; y < y0 + static_cast<int>(size.y); ++y) {
        for (int x = x0; x < x0 + static_cast<int>(size.x); ++x) {
            const std::uint8_t* p =
                &page.pixels()[(static_cast<std::size_t>(y) * page.width() + x) * 4];
            if (p[3] > 200 && p[0] > 180 && p[2] < 100) coloured = true;
        }
    }
    EXPECT_TRUE(coloured);
}

TEST_F(Fonts, TextAfterAnEmojiGoesBackToTheTextFace) {
    // The emoji face has spaces and digits of its own, a whole emoji wide or
    // drawn as pictures; after an emoji they come from the text's face, so
    // "🔥 12" is spaced like "a 12".
    TextStyle style;
    style.size = 40;
    const auto plain = lay("a 12", style);
    const auto after = lay("🔥 12", style);
    ASSERT_EQ(plain->quads.size(), 3u);
    ASSERT_EQ(after->quads.size(), 3u);
    ASSERT_TRUE(after->quads[0].colour);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_FALSE(after->quads[i].colour) << i;
        EXPECT_EQ(after->quads[i].glyph, plain->quads[i].glyph) << i;
    }
    const float plainGap = plain->quads[1].min.x - plain->quads[0].max.x;
    const float afterGap = after->quads[1].min.x - after->quads[0].max.x;
    EXPECT_LT(afterGap, plainGap + 40 * 0.2f);
}

TEST_F(Fonts, RightToLeftRunsAreReordered) {
    // Logical order in, visual order out.
    const auto arabic = lay("مرحبا بالعالم");
    const GlyphQuad* first = quadFor(*arabic, 0);
    ASSERT_TRUE(first);
    for (const auto& q : arabic->quads) EXPECT_LE(q.max.x, first->max.x + 0.5f);

    // Digits inside Arabic keep their own order, and sit left of the Arabic
    // that precedes them logically.
    const std::string mixed = "مرحبا 123";
    const auto m = lay(mixed);
    const GlyphQuad* one = quadFor(*m, static_cast<std::uint32_t>(mixed.find('1')));
    const GlyphQuad* three = quadFor(*m, static_cast<std::uint32_t>(mixed.find('3')));
    const GlyphQuad* alef = quadFor(*m, 0);
    ASSERT_TRUE(one && three && alef);
    EXPECT_LT(one->min.x, three->min.x);
    EXPECT_LT(three->max.x, alef->min.x);

    // An Arabic word inside Latin text: the paragraph stays left to right.
    const std::string latin = "go مرحبا";
    const auto g = lay(latin);
    ASSERT_TRUE(quadFor(*g, 0));
    EXPECT_LT(quadFor(*g, 0)->max.x, quadFor(*g, 3)->min.x);
}

TEST_F(Fonts, PreferredSizeAndWrapping) {
    TextStyle style;
    style.size = 40;
    const glm::vec2 shortSize = fonts_->preferredSize("Play", style, 1);
    const glm::vec2 longSize = fonts_->preferredSize("Play again", style, 1);
    EXPECT_GT(longSize.x, shortSize.x * 1.5f);
    EXPECT_EQ(longSize.y, shortSize.y);
    // One line is about the em size tall (the face's ascent plus descent).
    EXPECT_GT(shortSize.y, 40 * 0.9f);
    EXPECT_LT(shortSize.y, 40 * 1.6f);

    // A box exactly as wide as the preferred width keeps it on one line.
    const std::string text = "one two three four five";
    const glm::vec2 pref = fonts_->preferredSize(text, style, 1);
    EXPECT_EQ(lay(text, style, {pref.x, kUnbounded})->lineCount(), 1);

    const float width = fonts_->preferredSize("three four", style, 1).x + 4;
    const auto wrapped = lay(text, style, {width, kUnbounded});
    EXPECT_EQ(wrapped->lineCount(), 3);  // "one two" / "three four" / "five"
    for (const auto& line : wrapped->lines) EXPECT_LE(line.width, width);
    EXPECT_TRUE(wrapped->fits);
    EXPECT_FLOAT_EQ(fonts_->preferredHeight(text, style, width, 1), wrapped->size.y);
    EXPECT_NEAR(wrapped->size.y, 3 * shortSize.y, 0.01f);
    EXPECT_LE(wrapped->size.x, width);

    // Hard line breaks, blank lines included; wrap off ignores the width.
    EXPECT_EQ(lay("a\n\nb", style)->lineCount(), 3);
    style.wrap = false;
    EXPECT_EQ(lay(text, style, {width, kUnbounded})->lineCount(), 1);
    EXPECT_EQ(lay("", style)->lineCount(), 0);
}

TEST_F(Fonts, CjkWrapsBetweenIdeographsAndLongWordsBreakAsALastResort) {
    TextStyle style;
    const float glyph = fonts_->preferredSize("你", style, 1).x;
    const auto cjk = lay("你好世界你好世界", style, {glyph * 3.5f, kUnbounded});
    EXPECT_EQ(cjk->lineCount(), 3);
    EXPECT_TRUE(cjk->fits);  // every break was a proper one

    const float narrow = fonts_->preferredSize("abcd", style, 1).x;
    const auto word = lay("abcdefghijkl", style, {narrow, kUnbounded});
    EXPECT_GE(word->lineCount(), 3);
    EXPECT_FALSE(word->fits);
    for (const auto& line : word->lines) EXPECT_LE(line.width, narrow + 0.01f);
}

TEST_F(Fonts, ColourTagsColourQuadsAndLeaveNoTrace) {
    TextStyle style;
    style.color = Color{1, 1, 1, 0.5f};
    const std::string tagged = "a<color=#ff0000>bc</color>d";
    const auto rich = lay(tagged, style);
    const auto plain = lay("abcd", style);
    ASSERT_EQ(rich->quads.size(), 4u);
    EXPECT_FLOAT_EQ(rich->size.x, plain->size.x);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rich->quads[i].glyph, plain->quads[i].glyph);
        const bool red = i == 1 || i == 2;
        EXPECT_EQ(rich->quads[i].color, red ? Color(1, 0, 0, 0.5f) : style.color) << i;
    }
    EXPECT_EQ(rich->quads[1].source, tagged.find('b'));

    style.richText = false;
    EXPECT_EQ(lay("<b>x</b>", style)->quads.size(), 8u);
}

TEST_F(Fonts, AlignmentPlacesTheBlockInTheBox) {
    const glm::vec2 box{600, 200};
    TextStyle style;
    const glm::vec2 pref = fonts_->preferredSize("Settings", style, 1);
    struct Case {
        HAlign h;
        VAlign v;
        glm::vec2 origin;
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {0, 0}},
        {HAlign::Center, VAlign::Middle, (box - pref) * 0.5f},
        {HAlign::Right, VAlign::Bottom, box - pref},
    };
    for (const auto& c : cases) {
        style.hAlign = c.h;
        style.vAlign = c.v;
        const auto l = lay("Settings", style, box);
        EXPECT_NEAR(l->origin.x, c.origin.x, 1);
        EXPECT_NEAR(l->origin.y, c.origin.y, 1);
        // Glyphs lie inside the block (ink may poke a pixel past the advance).
        for (const auto& q : l->quads) {
            EXPECT_GE(q.min.x, l->origin.x - 4);
            EXPECT_LE(q.max.x, l->origin.x + l->size.x + 4);
            EXPECT_GE(q.min.y, l->origin.y - 1);
            EXPECT_LE(q.max.y, l->origin.y + l->size.y + 1);
        }
    }
}

TEST_F(Fonts, TruncateCutsToTheBoxWithAnEllipsis) {
    TextStyle style;
    style.overflow = TextOverflow::Truncate;
    const float lineHeight = fonts_->preferredSize("A", style, 1).y;
    const std::string text =
        "A long description that will never fit in the little box it was given";
    const glm::vec2 box{300, lineHeight * 2.5f};
    const auto l = lay(text, style, box);
    EXPECT_TRUE(l->truncated);
    EXPECT_EQ(l->lineCount(), 2);
    EXPECT_LE(l->size.x, box.x);
    EXPECT_LE(l->size.y, box.y);
    const auto ellipsis = lay("\u2026", style);
    ASSERT_FALSE(ellipsis->quads.empty());
    EXPECT_EQ(l->quads.back().glyph, ellipsis->quads.back().glyph);

    style.wrap = false;
    const auto single = lay(text, style, {300, kUnbounded});
    EXPECT_EQ(single->lineCount(), 1);
    EXPECT_LE(single->size.x, 300);
    EXPECT_EQ(single->quads.back().glyph, ellipsis->quads.back().glyph);

    EXPECT_FALSE(lay("Fits", style, {300, kUnbounded})->truncated);
}

TEST_F(Fonts, ShrinkPicksTheLargestSizeThatFits) {
    TextStyle style;
    style.overflow = TextOverflow::Shrink;
    style.size = 60;
    style.minSize = 10;
    const std::string text = "Tap to continue";
    const glm::vec2 box{250, 80};  // at 60 the text wraps to two lines: too tall
    const auto l = lay(text, style, box);
    EXPECT_LT(l->fontSize, 60);
    EXPECT_GE(l->fontSize, 10);
    EXPECT_TRUE(l->fits);
    EXPECT_LE(l->size.x, box.x);
    EXPECT_LE(l->size.y, box.y);

    // One pixel larger would not fit.
    TextStyle fixed = style;
    fixed.overflow = TextOverflow::Overflow;
    fixed.size = l->fontSize + 1;
    EXPECT_FALSE(lay(text, fixed, box)->fits);

    EXPECT_FLOAT_EQ(lay(text, style, {2000, 2000})->fontSize, 60);
    style.maxSize = 30;  // the range's top overrides the size
    EXPECT_FLOAT_EQ(lay(text, style, {2000, 2000})->fontSize, 30);
    EXPECT_FLOAT_EQ(lay(text, style, {5, 5})->fontSize, 10);  // nothing fits: the smallest
}

TEST_F(Fonts, ShrinkLeavesNoCharacterAloneOnTheLastLine) {
    // Japanese wraps between any two characters: at full size a name one
    // character too long for its line would leave that character alone
    // under it (or one character and a full stop). Best fit takes a size
    // at which it stays whole; a Latin name that wraps at a space keeps
    // its full size and both of its lines.
    TextStyle style;
    style.overflow = TextOverflow::Shrink;
    style.size = 28;
    style.minSize = 14;
    struct Case {
        const char* text;
        int lines;
        bool fullSize;
    };
    const glm::vec2 box{28 * 7.5f, 28 * 3.0f};
    for (const Case c : {Case{"ネオンスティック", 1, false}, Case{"最初のミスを防ぐ。", 1, false},
                         Case{"ストームトライデント", 2, true}, Case{"Neon Drumsticks", 2, true}}) {
        SCOPED_TRACE(c.text);
        const auto l = lay(c.text, style, box);
        EXPECT_EQ(l->lineCount(), c.lines);
        EXPECT_EQ(l->fontSize == 28, c.fullSize) << l->fontSize;
        EXPECT_GE(l->fontSize, 20);
        EXPECT_TRUE(l->fits);
    }
}

TEST_F(Fonts, AWrappedParagraphDoesNotEndOnOneCharacter) {
    // At a fixed size the last break moves back instead: the line above
    // gives the lone character company.
    TextStyle style;
    style.size = 28;
    const glm::vec2 box{28 * 7.5f, kUnbounded};
    struct Case {
        const char* text;
        std::uint32_t lastLineGlyphs;  // at least: two characters, and the full stop
    };
    for (const Case c : {Case{"うなる光の刃。シンプルで正確。", 3}, Case{"ネオンスティック", 2}}) {
        SCOPED_TRACE(c.text);
        const auto l = lay(c.text, style, box);
        ASSERT_GE(l->lineCount(), 2);
        EXPECT_GE(l->lines.back().quadCount, c.lastLineGlyphs);
        EXPECT_LE(l->size.x, box.x);
    }
    // Best fit over several paragraphs keeps the size that fits them and
    // moves the breaks the same way, rather than shrinking all of them.
    style.overflow = TextOverflow::Shrink;
    style.minSize = 14;
    const auto body =
        lay("ネオンスティック\nうなる光の刃。シンプルで正確。", style, {box.x, 28 * 12.0f});
    EXPECT_FLOAT_EQ(body->fontSize, 28);
    for (const TextLine& line : body->lines) EXPECT_GE(line.quadCount, 2u);
}

TEST_F(Fonts, ThaiWithoutSpacesWrapsBetweenWordsBeforeItShrinks) {
    // Thai writes no spaces between words: a long line wraps between words
    // at the style's size instead of shrinking to one line, and every line
    // starts where a word does.
    const char* const words[] = {"ฟีเวอร์", "นาน",   "ขึ้น",  "สอง", "วินาที", "และ",
                                 "ได้",    "คะแนน", "มาก", "ขึ้น",  "อีก",   "ด้วย"};
    std::string text;
    std::vector<std::uint32_t> wordStarts;
    for (const char* w : words) {
        wordStarts.push_back(static_cast<std::uint32_t>(text.size()));
        text += w;
    }
    const glm::vec2 box{300, 200};
    ASSERT_GT(lay(text)->size.x, box.x);  // one line would not fit
    const auto l = lay(text, {.size = 28, .minSize = 12, .overflow = TextOverflow::Shrink}, box);
    EXPECT_FLOAT_EQ(l->fontSize, 28);
    EXPECT_GE(l->lineCount(), 3);
    EXPECT_TRUE(l->fits);
    EXPECT_LE(l->size.x, box.x);
    for (const auto& line : l->lines) {
        ASSERT_GT(line.quadCount, 0u);
        // Quads run in visual order; Thai is left to right, so the first is the line's start.
        const std::uint32_t start = l->quads[line.firstQuad].source;
        EXPECT_NE(std::find(wordStarts.begin(), wordStarts.end(), start), wordStarts.end())
            << "a line starts inside a word, at byte " << start;
    }
}

TEST_F(Fonts, GlyphsAreRasterisedAtTheDrawnSize) {
    TextStyle style;
    style.size = 20;
    const auto x1 = lay("Hg", style, {kUnbounded, kUnbounded}, 1);
    const auto x3 = lay("Hg", style, {kUnbounded, kUnbounded}, 3);
    ASSERT_EQ(x1->quads.size(), 2u);
    ASSERT_EQ(x3->quads.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const GlyphQuad& a = x1->quads[i];
        const GlyphQuad& b = x3->quads[i];
        const Texture& page = *fonts_->atlasPage(b.page);
        // One texel per device pixel: the quad's device size is the bitmap's.
        EXPECT_NEAR((b.max.x - b.min.x) * 3, (b.uvMax.x - b.uvMin.x) * page.width(), 1e-3f);
        EXPECT_NEAR((b.max.y - b.min.y) * 3, (b.uvMax.y - b.uvMin.y) * page.height(), 1e-3f);
        EXPECT_NEAR(b.max.y - b.min.y, a.max.y - a.min.y, 1.5f);  // same size on screen
        // Whole device pixels.
        EXPECT_FLOAT_EQ(b.min.x * 3, std::round(b.min.x * 3));
        EXPECT_FLOAT_EQ(b.min.y * 3, std::round(b.min.y * 3));
    }
    EXPECT_NEAR(x3->size.x, x1->size.x, x1->size.x * 0.05f);

    // The atlas holds ink under every quad.
    const GlyphQuad& h = x3->quads[0];
    const Texture& page = *fonts_->atlasPage(h.page);
    EXPECT_EQ(page.format(), PixelFormat::R8);
    int ink = 0;
    const int u0 = static_cast<int>(h.uvMin.x * page.width()),
              u1 = static_cast<int>(h.uvMax.x * page.width());
    const int v0 = static_cast<int>(h.uvMin.y * page.height()),
              v1 = static_cast<int>(h.uvMax.y * page.height());
    for (int v = v0; v < v1; ++v) {
        for (int u = u0; u < u1; ++u)
            ink += page.pixels()[static_cast<std::size_t>(v) * page.width() + u] > 128;
    }
    EXPECT_GT(ink, (u1 - u0) * (v1 - v0) / 4);
}

TEST_F(Fonts, AwkwardInputsLayOutSafely) {
    const char* texts[] = {
        "",
        " ",
        "   \n  ",
        "\n\n",
        "<color=#ff0000>",
        "</b></size>",
        "\u0301",
        "a\u200d\u200db",
        "\U0001F600 \U0001F44D\U0001F3FD",
        "مرحبا\n",
        "\u2026",
        "x<size=900>W</size>y",
        "\xe4\xbd",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    };
    const glm::vec2 boxes[] = {{0, 0}, {1, 1}, {37, 20}, {kUnbounded, 5}, {-10, -10}};
    for (const char* text : texts) {
        for (const auto overflow :
             {TextOverflow::Overflow, TextOverflow::Truncate, TextOverflow::Shrink}) {
            for (const auto& box : boxes) {
                TextStyle style;
                style.overflow = overflow;
                style.minSize = 50;  // above the maximum: the range collapses onto it
                style.maxSize = 20;
                const auto l = lay(text, style, box, 0.75f);
                ASSERT_TRUE(l);
                EXPECT_GE(l->size.x, 0);
                EXPECT_TRUE(std::isfinite(l->size.y));
                std::uint32_t quads = 0;
                for (const auto& line : l->lines) quads += line.quadCount;
                EXPECT_EQ(quads, l->quads.size());
                for (const auto& q : l->quads) EXPECT_LT(q.page, fonts_->atlasPageCount());
            }
        }
    }
}

TEST_F(Fonts, UnchangedLabelsComeFromTheCache) {
    TextStyle style;
    const auto a = lay("Cached label", style, {400, 100});
    EXPECT_EQ(lay("Cached label", style, {400, 100}), a);
    EXPECT_NE(lay("Cached label", style, {401, 100}), a);
    EXPECT_NE(lay("Cached label", {}, {400, 100}, 2), a);

    // A new colour recolours the cached quads; tags keep their own rgb.
    const std::string tagged = "<color=#ff0000>Cached</color> label";
    const auto white = lay(tagged, style, {400, 100});
    style.color = Color{0, 0, 1, 0.25f};
    const auto blue = lay(tagged, style, {400, 100});
    ASSERT_NE(blue, white);
    ASSERT_EQ(blue->quads.size(), white->quads.size());
    EXPECT_EQ(white->quads.front().color, Color(1, 0, 0, 1));  // the held layout is untouched
    EXPECT_EQ(blue->quads.front().color, Color(1, 0, 0, 0.25f));
    EXPECT_EQ(blue->quads.back().color, style.color);
    EXPECT_EQ(lay(tagged, style, {400, 100}), blue);
    fonts_->clearLayoutCache();
    EXPECT_EQ(fonts_->cachedLayoutCount(), 0u);
    EXPECT_NE(lay("Cached label", {}, {400, 100}), a);
}

}  // namespace
}  // namespace qv
