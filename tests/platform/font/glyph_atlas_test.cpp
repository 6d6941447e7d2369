/*
 * Checks glyph packing by inserting known byte patterns and reading them back from the page
 * textures. The patterns vary with a seed, so a slot that was overwritten or copied with the wrong
 * row step shows up in a byte comparison. Flushing is judged through the version numbers of the
 * pages.
 */
#include "platform/render/font/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// Bytes run from 1 to 250 and are never 0, so blank texels cannot pass for content. Seed 2, for
// example, starts at 1 + 62 = 63.
std::vector<std::uint8_t> pattern(int w, int h, int seed) {
    std::vector<std::uint8_t> p(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<std::uint8_t>(1 + (seed * 31 + i) % 250);
    return p;
}

// p must be tightly packed, with rows of exactly s.width bytes; the slot's position is added only
// on the texture side.
bool holds(const GlyphAtlas& atlas, const AtlasSlot& s, const std::vector<std::uint8_t>& p) {
    const Texture& t = *atlas.page(s.page);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            if (t.pixels()[static_cast<std::size_t>(s.y + y) * t.width() + s.x + x] !=
                p[y * s.width + x]) {
                return false;
            }
        }
    }
    return true;
}

TEST(GlyphAtlas, PacksWithoutOverlapAndOpensPagesWhenFull) {
    GlyphAtlas atlas(64, 1);
    std::vector<AtlasSlot> slots;
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (int i = 0; i < 60; ++i) {
        // Widths cycle through 5 to 11 and heights through 6 to 10, so a size pair repeats only
        // after 35 bitmaps.
        const int w = 5 + i % 7, h = 6 + i % 5;
        bitmaps.push_back(pattern(w, h, i));
        slots.push_back(atlas.insert(w, h, bitmaps.back().data(), w));
    }
    ASSERT_GT(atlas.pageCount(), 1u);
    // Every bitmap is intact after all the others went in: nothing overlaps.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_TRUE(holds(atlas, slots[i], bitmaps[i])) << i;
        const auto& t = *atlas.page(slots[i].page);
        EXPECT_EQ(t.format(), PixelFormat::R8);
        EXPECT_FLOAT_EQ(slots[i].uvMin.x * t.width(), slots[i].x);
        EXPECT_FLOAT_EQ(slots[i].uvMax.y * t.height(), slots[i].y + slots[i].height);
    }
}

TEST(GlyphAtlas, OversizedBitmapGetsItsOwnPageAndFlushTouchesOnlyWrittenPages) {
    GlyphAtlas atlas(64, 1);
    const auto small = pattern(4, 4, 1);
    atlas.insert(4, 4, small.data(), 4);
    atlas.flush();
    const std::uint64_t firstVersion = atlas.page(0)->version();

    // Rows with a wider pitch than the bitmap (as FreeType hands them over).
    const int w = 100, h = 70, pitch = 104;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(pitch) * h, 0);
    const auto big = pattern(w, h, 2);
    // Each row ends in 4 zero bytes. Reading row 1 from byte 100 instead of 104 would make holds()
    // fail.
    for (int y = 0; y < h; ++y) std::copy_n(&big[y * w], w, &rows[y * pitch]);
    const AtlasSlot slot = atlas.insert(w, h, rows.data(), pitch);
    EXPECT_EQ(slot.page, 1);
    EXPECT_GE(atlas.page(1)->width(), w + 2);
    EXPECT_TRUE(holds(atlas, slot, big));

    // Taken between the insert and the flush, so the rise checked below is the flush's own work.
    const std::uint64_t bigVersion = atlas.page(1)->version();
    atlas.flush();
    EXPECT_EQ(atlas.page(0)->version(), firstVersion);
    EXPECT_GT(atlas.page(1)->version(), bigVersion);
    EXPECT_EQ(atlas.insert(0, 5, nullptr, 0).width, 0);  // blank glyphs take no space
}

}  // namespace
}  // namespace qv
