#pragma once
// The runner's hit effects take their colours from the scene's colour table
// (types 4 and 5), but never outshine the notes: a table colour brighter
// than kThemedEffectLuminance keeps its hue and is dimmed to it. Light is
// measured as relative luminance (WCAG 2: sRGB channels made linear, then
// 0.2126 R + 0.7152 G + 0.0722 B), the measure of how bright a colour reads.

#include "platform/base/color.h"

namespace qv::game {

// Well under the tap note's pink (about 0.34): sparks added over the road
// stay dimmer than the note that is hit next.
inline constexpr float kThemedEffectLuminance = 0.16f;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white); alpha aside.
float RelativeLuminance(const Color& c);

// A themed effect colour: `c` as it is when dim enough, else its hue at
// kThemedEffectLuminance. Alpha is kept.
Color ThemedEffectColour(const Color& c);

}  // namespace qv::game
