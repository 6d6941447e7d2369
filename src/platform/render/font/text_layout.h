#pragma once
// The result of laying out a string: one quad per visible glyph, ready to be
// batched with the "text" material over the font atlas pages.
//
// Coordinates are the box's local space in reference pixels: origin at the
// box's top-left corner, x to the right, y down. Glyph quads are placed on
// whole device pixels (relative to the box origin), so text stays crisp when
// the box itself sits on a device pixel.

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/color.h"

namespace qv {

struct GlyphQuad {
    glm::vec2 min{0};    // top-left, box space
    glm::vec2 max{0};    // bottom-right, box space
    glm::vec2 uvMin{0};  // atlas page, 0..1, v down (row 0 of the page is v = 0)
    glm::vec2 uvMax{0};
    Color color;
    std::uint16_t page = 0;    // FontLibrary::atlasPage(page)
    std::uint32_t glyph = 0;   // glyph index in its face; 0 is the missing-glyph box
    std::uint32_t source = 0;  // byte offset in the source string of the glyph's first character
    bool colour = false;       // drawn in the page's own colours (emoji): `color` gives only alpha
};

struct TextLine {
    float top = 0;       // box space
    float baseline = 0;  // box space
    float left = 0;      // x of the line's left edge after alignment, box space
    float width = 0;     // advance width without trailing spaces, reference pixels
    float height = 0;    // line box height including line spacing
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    // Extent of the laid-out text: the longest line and the total height,
    // reference pixels. For an unbounded box this is the preferred size.
    glm::vec2 size{0};
    glm::vec2 origin{0};     // top-left of the text block inside the box, after alignment
    float fontSize = 0;      // em size used, reference pixels (differs from the style under Shrink)
    bool truncated = false;  // Truncate cut something
    bool fits = true;        // the text fits the box without breaking inside a word

    int lineCount() const { return static_cast<int>(lines.size()); }
};

// A box edge that never limits the text.
inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

}  // namespace qv
