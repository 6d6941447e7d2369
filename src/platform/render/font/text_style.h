#pragma once
// How a piece of text looks and fits its box. Sizes are in reference pixels
// (the 1080 x 1920 canvas); the layout turns them into device pixels with the
// pixel scale it is given.

#include <cstddef>
#include <string>

#include "platform/base/color.h"

namespace qv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

enum class TextOverflow {
    Overflow,  // lines run past the box
    Truncate,  // what does not fit is cut and the last shown line ends in an ellipsis
    Shrink,    // best fit: the largest size in [minSize, maxSize] that fits the box
};

struct TextStyle {
    std::string family = "Quicksand";
    bool bold = true;
    float size = 40;  // em size, reference pixels
    // Best fit range for TextOverflow::Shrink; maxSize 0 means `size`.
    float minSize = 16;
    float maxSize = 0;
    Color color = Color::white();
    float lineSpacing = 1;  // multiple of the font's natural line height
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    // Colour, bold and size tags; off shows tags as typed (names, chat).
    bool richText = true;

    float bestFitMax() const { return maxSize > 0 ? maxSize : size; }
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

std::size_t hashValue(const TextStyle& style);

}  // namespace qv
