#pragma once
// Line layout: breaks rich text into lines at the box width, fits it to the
// box (truncate with an ellipsis or shrink to the best size) and places glyph
// quads. Works in device pixels and reports in reference pixels.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/font/rich_text.h"
#include "platform/render/font/text_layout.h"
#include "platform/render/font/text_shaper.h"
#include "platform/render/font/text_style.h"

namespace qv {

// box: reference pixels, kUnbounded for an open edge; pixelScale: device
// pixels per reference pixel. The rich text's base attribute carries the
// style's bold and size. quadAttrs, when given, receives each quad's
// attribute index, which lets the quads be recoloured without a new layout.
TextLayout layoutText(TextShaper& shaper, const RichText& text, const TextStyle& style,
                      glm::vec2 box, float pixelScale,
                      std::vector<std::uint16_t>* quadAttrs = nullptr);

}  // namespace qv
