#pragma once
// What the line layout needs from fonts, in device pixels: shaped glyph runs,
// vertical metrics and rasterised glyphs. FontLibrary implements it over
// FreeType, raqm and fontconfig; the layout itself stays free of them.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/font/glyph_atlas.h"

namespace qv {

// The font a character asks for; the shaper picks a face from the family's
// fallback chain by coverage.
struct ShapeFont {
    std::uint16_t family = 0;  // TextShaper::family()
    bool bold = false;
    int pixelSize = 1;  // em size, device pixels
    friend bool operator==(const ShapeFont&, const ShapeFont&) = default;
};

struct ShapedGlyph {
    std::uint32_t glyph = 0;    // index in its face
    std::uint32_t face = 0;     // sized face id, for TextShaper::glyph()
    std::uint32_t cluster = 0;  // index of the cluster's first character in the shaped text
    float advance = 0;          // device pixels
    float offsetX = 0;          // device pixels, right
    float offsetY = 0;          // device pixels, up
};

struct FontMetrics {
    float ascent = 0;   // above the baseline, device pixels
    float descent = 0;  // below the baseline, positive, device pixels
};

struct GlyphBitmap {
    AtlasSlot slot;       // width or height 0 for blank glyphs (spaces)
    int left = 0;         // from the pen position to the bitmap's left edge, device pixels
    int top = 0;          // from the baseline up to the bitmap's top edge, device pixels
    bool colour = false;  // an RGBA page (emoji), drawn in its own colours
};

class TextShaper {
  public:
    virtual ~TextShaper() = default;

    virtual std::uint16_t family(std::string_view name) = 0;

    // Shapes one line's worth of text (fonts: one per character) in the
    // given paragraph direction; glyphs come out in visual order, left to right.
    virtual void shape(std::span<const char32_t> text, std::span<const ShapeFont> fonts, bool rtl,
                       std::vector<ShapedGlyph>& out) = 0;

    // Line metrics of the family's primary face.
    virtual FontMetrics metrics(const ShapeFont& font) = 0;

    // Rasterised glyph, added to the atlas on first use.
    virtual const GlyphBitmap& glyph(std::uint32_t face, std::uint32_t glyph) = 0;
};

}  // namespace qv
