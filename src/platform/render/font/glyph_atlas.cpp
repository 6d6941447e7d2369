/*
 * Copies glyph bitmaps into zeroed square texture pages and reports where each landed, in texels
 * and in uv. Both public inserts go through insertRows, which offers the padded glyph to the pages
 * of its format in order and opens a new page when none has room. Writing only marks a page dirty;
 * its texture version moves on at the next flush.
 */
#include "platform/render/font/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/base/log.h"

namespace qv {

GlyphAtlas::GlyphAtlas(int pageSize, int padding) : pageSize_(pageSize), padding_(padding) {}

// On success x and y are the corner of the padded cell, not of the glyph; on failure they are left
// alone.
bool GlyphAtlas::place(Page& page, int w, int h, int& x, int& y) {
    const int size = page.texture->width();
    // A shelf is reused only by glyphs not much shorter than it, which keeps
    // small glyphs from wasting tall shelves.
    for (auto& shelf : page.shelves) {
        // In integers, h must be at least 70% of the shelf: a shelf 20 high takes heights 14 to
        // 20, while 13 gives 130 < 140 and goes on to another shelf.
        if (h <= shelf.height && h * 10 >= shelf.height * 7 && shelf.x + w <= size) {
            x = shelf.x;
            y = shelf.y;
            shelf.x += w;
            return true;
        }
    }
    if (page.nextY + h > size || w > size) return false;
    page.shelves.push_back({page.nextY, h, w});
    x = 0;
    y = page.nextY;
    page.nextY += h;
    return true;
}

GlyphAtlas::Page& GlyphAtlas::openPage(int minSize, PixelFormat format) {
    // Colour glyphs are few (emoji): their pages start at a quarter of the area.
    const int base = format == PixelFormat::R8 ? pageSize_ : pageSize_ / 2;
    // An oversized glyph raises the side to the next power of two: 1102 texels with padding opens
    // a 2048 page.
    const int size =
        std::max(base, static_cast<int>(std::bit_ceil(static_cast<unsigned>(minSize))));
    Page page;
    page.texture = std::make_shared<Texture>(size, size, format);
    page.texture->pixels().assign(
        static_cast<std::size_t>(size) * size * page.texture->bytesPerPixel(), 0);
    page.texture->name = "font atlas " + std::to_string(pages_.size());
    pages_.push_back(std::move(page));
    if (pages_.size() > 1)
        log::debug("font atlas: page {} opened ({} texels)", pages_.size() - 1, size);
    return pages_.back();
}

AtlasSlot GlyphAtlas::insert(int width, int height, const std::uint8_t* pixels, int pitch) {
    return insertRows(width, height, pixels, pitch, PixelFormat::R8);
}

AtlasSlot GlyphAtlas::insertColour(int width, int height, const std::uint8_t* rgba) {
    return insertRows(width, height, rgba, width * 4, PixelFormat::Rgba8);
}

AtlasSlot GlyphAtlas::insertRows(int width, int height, const std::uint8_t* pixels, int pitch,
                                 PixelFormat format) {
    AtlasSlot slot;
    if (width <= 0 || height <= 0) return slot;
    const int w = width + 2 * padding_;
    const int h = height + 2 * padding_;
    int x = 0, y = 0;
    // One past the end means no page had room, and is also the index openPage's new page will get.
    std::size_t index = pages_.size();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].texture->format() == format && place(pages_[i], w, h, x, y)) {
            index = i;
            break;
        }
    }
    if (index == pages_.size()) {
        openPage(std::max(w, h), format);
        // Cannot fail: the page is empty and its side is at least max(w, h).
        place(pages_.back(), w, h, x, y);
    }
    Page& page = pages_[index];
    Texture& tex = *page.texture;
    const int size = tex.width();
    const int bpp = tex.bytesPerPixel();
    auto& dst = tex.pixels();
    for (int row = 0; row < height; ++row) {
        // Only the glyph's own texels are written, so the padding around it keeps the zeros from
        // openPage.
        std::memcpy(
            &dst[(static_cast<std::size_t>(y + padding_ + row) * size + x + padding_) * bpp],
            pixels + static_cast<std::ptrdiff_t>(row) * pitch,
            static_cast<std::size_t>(width) * bpp);
    }
    page.dirty = true;
    slot.page = static_cast<std::uint16_t>(index);
    slot.x = x + padding_;
    slot.y = y + padding_;
    slot.width = width;
    slot.height = height;
    const float inv = 1.0f / static_cast<float>(size);
    slot.uvMin = {static_cast<float>(slot.x) * inv, static_cast<float>(slot.y) * inv};
    slot.uvMax = {static_cast<float>(slot.x + width) * inv,
                  static_cast<float>(slot.y + height) * inv};
    return slot;
}

void GlyphAtlas::flush() {
    for (auto& page : pages_) {
        if (page.dirty) {
            page.texture->touch();
            page.dirty = false;
        }
    }
}

}  // namespace qv
