#pragma once
// Rich text markup: a string with tags becomes plain code points, each with
// the attributes it is drawn with. Tags:
//   <color=#rrggbb> <color=#rrggbbaa> <color=#rgb> <color=name> ... </color>
//   <b> ... </b>
//   <size=N> ... </size>     N in reference pixels
// Tags nest. Anything else that looks like a tag, and a closing tag with no
// matching opening one, stays in the text as typed. A tag left open runs to
// the end. A tag colour replaces the text colour's rgb and its alpha
// multiplies the text colour's alpha, so fading a label fades its coloured
// words too (see drawnColor).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace qv {

struct TextAttr {
    bool tinted = false;  // inside a colour tag
    Color tint;           // the tag's colour, as written
    bool bold = false;
    float size = 0;  // em size, reference pixels
    friend bool operator==(const TextAttr&, const TextAttr&) = default;
};

// The colour a character is drawn with, given the text colour.
constexpr Color drawnColor(const TextAttr& a, const Color& text) {
    return a.tinted ? Color{a.tint.r, a.tint.g, a.tint.b, a.tint.a * text.a} : text;
}

struct RichText {
    std::u32string text;                // tags removed, '\n' separates paragraphs
    std::vector<std::uint32_t> source;  // per code point: byte offset in the source string
    std::vector<std::uint16_t> attr;    // per code point: index into attrs
    std::vector<TextAttr> attrs;        // attrs[0] is the base
};

// Decodes UTF-8 (malformed bytes become U+FFFD), drops carriage returns and
// other control characters, turns tabs into spaces and, when `tags` is true,
// applies the tags above.
RichText parseRichText(std::string_view utf8, const TextAttr& base, bool tags);

}  // namespace qv
