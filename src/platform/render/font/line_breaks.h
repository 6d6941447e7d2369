#pragma once
// Where a paragraph may wrap: the Unicode line breaking rules as the ICU
// library implements them, with its dictionaries for scripts written without
// spaces between words (Thai, Lao, Khmer, Burmese) and its tailoring for CJK
// punctuation. One breaker serves every language.

#include <span>
#include <vector>

namespace qv {

enum class LineBreak : unsigned char {
    None,     // not here
    Allowed,  // a line may start here
};

// Element i tells whether a line may start at text[i]; element 0 is None.
// A break must also fall on a glyph cluster boundary, which shaping decides.
std::vector<LineBreak> lineBreaks(std::span<const char32_t> text);

// Spaces that end a line without being drawn at its end.
bool isBreakingSpace(char32_t c);

// Punctuation of any script (full stops, commas, brackets, dashes).
bool isPunctuation(char32_t c);

}  // namespace qv
