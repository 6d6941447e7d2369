#pragma once
// Where a paragraph may wrap. Simple rules rather than the full Unicode line
// breaking algorithm: after spaces and hyphens, on either side of CJK
// characters (but never before closing or after opening punctuation), and,
// as a last resort inside a line, between Thai clusters (Thai writes no
// spaces between words and we carry no dictionary).

#include <span>
#include <vector>

namespace qv {

enum class LineBreak : unsigned char {
    None,     // not here
    Allowed,  // a normal opportunity
    Soft,     // only when the line has no Allowed opportunity
};

// Element i tells whether a line may start at text[i]; element 0 is None.
// A break must also fall on a glyph cluster boundary, which shaping decides.
std::vector<LineBreak> lineBreaks(std::span<const char32_t> text);

// Spaces that end a line without being drawn at its end.
bool isBreakingSpace(char32_t c);

}  // namespace qv
