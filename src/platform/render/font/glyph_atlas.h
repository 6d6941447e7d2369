#pragma once
// Glyph bitmaps packed into texture pages: coverage into R8 pages (sampled
// as white with that alpha), colour glyphs (emoji) into RGBA pages. Pages
// fill shelf by shelf; when one is full a new page opens, so a glyph never
// moves and a layout's uv rectangles stay valid for the atlas's lifetime.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/texture.h"

namespace qv {

struct AtlasSlot {
    std::uint16_t page = 0;
    int x = 0, y = 0;  // top-left texel
    int width = 0, height = 0;
    glm::vec2 uvMin{0}, uvMax{0};
};

class GlyphAtlas {
  public:
    // pageSize in texels (square); padding keeps linear filtering from
    // bleeding a neighbour into a glyph's edge.
    explicit GlyphAtlas(int pageSize = 1024, int padding = 1);

    // Copies a width x height coverage bitmap whose rows are `pitch` bytes
    // apart. Bitmaps larger than a page get a page of their own.
    AtlasSlot insert(int width, int height, const std::uint8_t* pixels, int pitch);
    // The same for a colour bitmap: straight (not premultiplied) RGBA, rows
    // width * 4 bytes apart.
    AtlasSlot insertColour(int width, int height, const std::uint8_t* rgba);

    std::size_t pageCount() const { return pages_.size(); }
    const std::shared_ptr<Texture>& page(std::size_t i) const { return pages_[i].texture; }

    // Bumps the version of every page written since the last call, so the
    // renderer uploads each once however many glyphs arrived.
    void flush();

  private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<Shelf> shelves;
        int nextY = 0;
        bool dirty = false;
    };

    bool place(Page& page, int w, int h, int& x, int& y);
    Page& openPage(int minSize, PixelFormat format);
    AtlasSlot insertRows(int width, int height, const std::uint8_t* pixels, int pitch,
                         PixelFormat format);

    int pageSize_;
    int padding_;
    std::vector<Page> pages_;
};

}  // namespace qv
