#pragma once
// UTF-8 text helpers. Strings are UTF-8 throughout the game; a "character" here
// is a Unicode code point. Malformed bytes read as U+FFFD, one per bad byte, so
// no helper ever fails on bad input.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Code points.
// Decodes the code point at text[pos] and moves pos past it (at least one byte).
// Overlong forms, surrogates and values above U+10FFFF read as U+FFFD.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
// Appends the UTF-8 form of cp (U+FFFD for surrogates and out-of-range values).
void appendUtf8(std::string& out, char32_t cp);
std::string encodeUtf8(char32_t cp);
bool isValidUtf8(std::string_view text);
std::u32string toCodePoints(std::string_view text);
std::string fromCodePoints(std::u32string_view codePoints);

// UTF-16, for lengths and indices that count code units.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);  // lone surrogates become U+FFFD
std::size_t utf16Length(std::string_view text);

// Characters.
std::size_t charCount(std::string_view text);
// The first maxChars characters (never splits a character).
std::string cutToChars(std::string_view text, std::size_t maxChars);
// count characters from character index start (clipped to the text).
std::string substringChars(std::string_view text, std::size_t start, std::size_t count);

// Case. The ASCII forms touch only A-Z/a-z; the Unicode forms also map Latin
// (with Vietnamese), Greek, Cyrillic, Armenian and full-width letters one to one.
char toLowerAscii(char c);
char toUpperAscii(char c);
std::string toLowerAscii(std::string_view text);
std::string toUpperAscii(std::string_view text);
char32_t toLower(char32_t cp);
char32_t toUpper(char32_t cp);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);  // ASCII case only
// <0, 0 or >0 as a, lowered in ASCII, sorts before, with or after b.
int compareIgnoreCase(std::string_view a, std::string_view b);
// Unicode-aware containment (lower-cases both sides), for search boxes.
bool containsIgnoreCase(std::string_view haystack, std::string_view needle);

// Pieces.
std::string_view trim(std::string_view text);  // ASCII whitespace at both ends
std::string_view trimStart(std::string_view text);
std::string_view trimEnd(std::string_view text);

enum class SplitMode { KeepEmpty, SkipEmpty };
// Splits at every occurrence of separator (which must not be empty: then the
// whole text is one part). "a,,b" gives {"a", "", "b"} unless empties are skipped.
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               SplitMode mode = SplitMode::KeepEmpty);
std::vector<std::string> split(std::string_view text, char separator,
                               SplitMode mode = SplitMode::KeepEmpty);

template <class Range>
std::string join(const Range& parts, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& part : parts) {
        if (!first) out.append(separator);
        out.append(std::string_view(part));
        first = false;
    }
    return out;
}

// Replaces every non-overlapping occurrence, left to right; an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);  // ASCII case
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);    // ASCII case

}  // namespace qv
