/*
 * Converts text between UTF-8, UTF-16 and code points, and offers the case mapping, comparison,
 * trimming, splitting and replacing built on plain byte strings. Everything that walks UTF-8 by
 * character goes through decodeUtf8(), which moves its position forward on every call and gives
 * U+FFFD for a malformed byte, so the loops end on any input. appendUtf8() is its counterpart for
 * writing. Trimming, splitting, replacing and the prefix and suffix tests work on bytes without
 * decoding. No function keeps state between calls.
 */
#include "platform/base/text.h"

#include <algorithm>

namespace qv {
namespace {

// Bytes after the lead of a sequence have the form 10xxxxxx.
bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}
// These values are halves of UTF-16 pairs and not characters, so both the decoder and the encoder
// turn them into U+FFFD.
bool isSurrogate(char32_t cp) {
    return cp >= 0xD800 && cp <= 0xDFFF;
}
bool isAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Byte offset of character index `chars` (or the text's size when shorter).
std::size_t byteOffsetOfChar(std::string_view text, std::size_t chars) {
    // Counts as decodeUtf8() does: a malformed byte is one character.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < chars && pos < text.size(); ++i) decodeUtf8(text, pos);
    return pos;
}

bool inRange(char32_t cp, char32_t lo, char32_t hi) {
    return cp >= lo && cp <= hi;
}
// In a block where upper and lower case alternate, upper case on the even (or odd) code points.
bool isEven(char32_t cp) {
    return (cp & 1) == 0;
}

}  // namespace

// Requires pos < text.size(). On success pos moves past the whole sequence; on any error it moves
// by one byte only, so a good character right after a broken one is still found. E2 82 41 gives
// U+FFFD, U+FFFD, 'A', while E2 82 AC gives U+20AC.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte's high bits tell the length, and its low bits start the code point. minimum is
    // the smallest value that needs that length.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte without a lead, or a byte from F8 up, cannot start a sequence.
        ++pos;
        return kReplacementChar;
    }
    // The sequence is cut off by the end of the text; this must be tested before the loop reads
    // ahead.
    if (pos + length > text.size()) {
        ++pos;
        return kReplacementChar;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(b)) {
            ++pos;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms too: C0 80 would decode to 0, which is below the two-byte minimum of
    // 0x80.
    if (cp < minimum || cp > 0x10FFFF || isSurrogate(cp)) {
        ++pos;
        return kReplacementChar;
    }
    pos += length;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    // Replacing here keeps the output valid UTF-8 whatever number is passed in.
    if (cp > 0x10FFFF || isSurrogate(cp)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // Three bytes carry 4 + 6 + 6 bits: U+20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string encodeUtf8(char32_t cp) {
    std::string out;
    appendUtf8(out, cp);
    return out;
}

bool isValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        // U+FFFD may also stand in the text as a real character. That one takes the three bytes EF
        // BF BD, while an error consumes a single byte, so comparing the consumed bytes tells them
        // apart.
        if (decodeUtf8(text, pos) == kReplacementChar &&
            text.substr(before, pos - before) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(decodeUtf8(text, pos));
    return out;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = decodeUtf8(text, pos);
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            // Above U+FFFF a pair is needed: the top ten bits of v go into the first unit, the low
            // ten into the second. U+1F600 gives v = 0xF600, hence D83D DE00.
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // A pair is joined only when a high unit is directly followed by a low one: D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = U+1F600. The bounds test comes before text[i + 1] is
        // read.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Skips the low unit, which has just been used.
            ++i;
        } else {
            appendUtf8(out, unit);  // a lone surrogate turns into U+FFFD here
        }
    }
    return out;
}

// Gives the size toUtf16() would return, without building the string.
std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < text.size();) units += decodeUtf8(text, pos) < 0x10000 ? 1 : 2;
    return units;
}

// Counts code points, so a letter followed by a combining accent counts as two.
std::size_t charCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) decodeUtf8(text, pos);
    return count;
}

// Cuts only between characters, never inside a sequence. Text that is short enough comes back byte
// for byte, malformed bytes included.
std::string cutToChars(std::string_view text, std::size_t maxChars) {
    return std::string(text.substr(0, byteOffsetOfChar(text, maxChars)));
}

std::string substringChars(std::string_view text, std::size_t start, std::size_t count) {
    // A start past the end gives text.size(), for which substr() returns an empty view and does
    // not throw.
    const std::size_t from = byteOffsetOfChar(text, start);
    const std::string_view rest = text.substr(from);
    return std::string(rest.substr(0, byteOffsetOfChar(rest, count)));
}

char toLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char toUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toLowerAscii(c);
    return out;
}

std::string toUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = toUpperAscii(c);
    return out;
}

// Maps one code point to one code point by block, without regard to locale or neighbouring
// letters; anything not listed is returned as is. A change to a range here usually needs the same
// change in toUpper().
char32_t toLower(char32_t cp) {
    if (cp < 0x80) return static_cast<char32_t>(toLowerAscii(static_cast<char>(cp)));
    // Latin-1, Latin Extended-A and -B.
    if (inRange(cp, 0xC0, 0xDE) && cp != 0xD7) return cp + 0x20;
    // This and U+0178 have partners outside the alternating ranges, so they are handled on their
    // own.
    if (cp == 0x130) return 'i';
    if (cp == 0x178) return 0xFF;
    // Here the even code point is the capital: U+0100 becomes U+0101, and U+0101 stays.
    if (inRange(cp, 0x100, 0x12F) || inRange(cp, 0x132, 0x137) || inRange(cp, 0x14A, 0x177) ||
        inRange(cp, 0x1DE, 0x1EF) || inRange(cp, 0x1F8, 0x21F) || inRange(cp, 0x222, 0x233) ||
        inRange(cp, 0x246, 0x24F))
        return isEven(cp) ? cp + 1 : cp;
    // Here the odd code point is the capital: U+0139 becomes U+013A. Using the wrong parity would
    // pair each letter with its neighbour.
    if (inRange(cp, 0x139, 0x148) || inRange(cp, 0x179, 0x17E) || inRange(cp, 0x1CD, 0x1DC))
        return isEven(cp) ? cp : cp + 1;
    // Greek.
    if (cp == 0x386) return 0x3AC;
    // The accented Greek capitals lie at other distances from their small letters than the plain
    // ones: 0x388 + 37 = 0x3AD.
    if (inRange(cp, 0x388, 0x38A)) return cp + 37;
    if (cp == 0x38C) return 0x3CC;
    if (inRange(cp, 0x38E, 0x38F)) return cp + 63;
    if (inRange(cp, 0x391, 0x3A1) || inRange(cp, 0x3A3, 0x3AB)) return cp + 0x20;
    if (inRange(cp, 0x3D8, 0x3EF)) return isEven(cp) ? cp + 1 : cp;
    // Cyrillic.
    if (inRange(cp, 0x400, 0x40F)) return cp + 0x50;
    if (inRange(cp, 0x410, 0x42F)) return cp + 0x20;
    if (cp == 0x4C0) return 0x4CF;
    if (inRange(cp, 0x460, 0x481) || inRange(cp, 0x48A, 0x4BF) || inRange(cp, 0x4D0, 0x52F))
        return isEven(cp) ? cp + 1 : cp;
    if (inRange(cp, 0x4C1, 0x4CE)) return isEven(cp) ? cp : cp + 1;
    // Armenian.
    if (inRange(cp, 0x531, 0x556)) return cp + 0x30;
    // Latin Extended Additional (Vietnamese among others).
    if (cp == 0x1E9E) return 0xDF;
    if (inRange(cp, 0x1E00, 0x1E95) || inRange(cp, 0x1EA0, 0x1EFF)) return isEven(cp) ? cp + 1 : cp;
    // Full-width Latin.
    if (inRange(cp, 0xFF21, 0xFF3A)) return cp + 0x20;
    return cp;
}

char32_t toUpper(char32_t cp) {
    if (cp < 0x80) return static_cast<char32_t>(toUpperAscii(static_cast<char>(cp)));
    if (cp == 0xB5) return 0x39C;
    // 0xF7 is the division sign, with the multiplication sign 0xD7 where its capital would be.
    // 0xDF lies below the range and stays unchanged, as its usual capital form is two letters.
    if (inRange(cp, 0xE0, 0xFE) && cp != 0xF7) return cp - 0x20;
    if (cp == 0xFF) return 0x178;
    if (cp == 0x131) return 'I';
    if (cp == 0x17F) return 'S';
    if (inRange(cp, 0x100, 0x12F) || inRange(cp, 0x132, 0x137) || inRange(cp, 0x14A, 0x177) ||
        inRange(cp, 0x1DE, 0x1EF) || inRange(cp, 0x1F8, 0x21F) || inRange(cp, 0x222, 0x233) ||
        inRange(cp, 0x246, 0x24F))
        return isEven(cp) ? cp : cp - 1;
    if (inRange(cp, 0x139, 0x148) || inRange(cp, 0x179, 0x17E) || inRange(cp, 0x1CD, 0x1DC))
        return isEven(cp) ? cp - 1 : cp;
    if (cp == 0x3AC) return 0x386;
    if (inRange(cp, 0x3AD, 0x3AF)) return cp - 37;
    if (cp == 0x3CC) return 0x38C;
    if (inRange(cp, 0x3CD, 0x3CE)) return cp - 63;
    // Both small sigmas share one capital, so toLower(toUpper()) turns a final sigma into U+03C3.
    if (cp == 0x3C2) return 0x3A3;  // final sigma
    if (inRange(cp, 0x3B1, 0x3C1) || inRange(cp, 0x3C3, 0x3CB)) return cp - 0x20;
    if (inRange(cp, 0x3D8, 0x3EF)) return isEven(cp) ? cp : cp - 1;
    if (inRange(cp, 0x430, 0x44F)) return cp - 0x20;
    if (inRange(cp, 0x450, 0x45F)) return cp - 0x50;
    if (cp == 0x4CF) return 0x4C0;
    if (inRange(cp, 0x460, 0x481) || inRange(cp, 0x48A, 0x4BF) || inRange(cp, 0x4D0, 0x52F))
        return isEven(cp) ? cp : cp - 1;
    if (inRange(cp, 0x4C1, 0x4CE)) return isEven(cp) ? cp - 1 : cp;
    if (inRange(cp, 0x561, 0x586)) return cp - 0x30;
    if (inRange(cp, 0x1E00, 0x1E95) || inRange(cp, 0x1EA0, 0x1EFF)) return isEven(cp) ? cp : cp - 1;
    if (inRange(cp, 0xFF41, 0xFF5A)) return cp - 0x20;
    return cp;
}

// The result can differ in byte length from the input: U+0130 takes two bytes and becomes the
// one-byte 'i', and a malformed byte grows into the three bytes of U+FFFD. Offsets into one do not
// hold for the other.
std::string toLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) appendUtf8(out, toLower(decodeUtf8(text, pos)));
    return out;
}

std::string toUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) appendUtf8(out, toUpper(decodeUtf8(text, pos)));
    return out;
}

// Folds ASCII letters only, as compareIgnoreCase() does. That keeps byte lengths equal, so
// differing sizes settle the answer at once.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compareIgnoreCase(a, b) == 0;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned so that bytes from 0x80 up sort after ASCII, whether or not char is
        // signed.
        const auto ca = static_cast<unsigned char>(toLowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(toLowerAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // With an equal common part the shorter text comes first: "ab" before "ABC".
    return a.size() < b.size() ? -1 : 1;
}

// Folds with the full toLower(), so accented, Greek and Cyrillic letters match across case here,
// unlike in equalsIgnoreCase(). An empty needle is found in any text.
bool containsIgnoreCase(std::string_view haystack, std::string_view needle) {
    return toLower(haystack).find(toLower(needle)) != std::string::npos;
}

// The result is a view into the caller's text and must not outlive it; trimEnd() and trim() work
// the same way.
std::string_view trimStart(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trimEnd(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view trim(std::string_view text) {
    return trimEnd(trimStart(text));
}

// With KeepEmpty, "a,,b" gives "a", "" and "b", and an empty text gives one empty part; otherwise
// empty parts are dropped. The parts are copies and do not depend on text.
std::vector<std::string> split(std::string_view text, std::string_view separator, SplitMode mode) {
    std::vector<std::string> parts;
    auto add = [&](std::string_view part) {
        if (mode == SplitMode::KeepEmpty || !part.empty()) parts.emplace_back(part);
    };
    // An empty separator would be found at start again and again without moving on, so the text is
    // returned as one part.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
        add(text.substr(start, at - start));
        start = at + separator.size();
    }
    // What follows the last separator, or the whole text when there was none.
    add(text.substr(start));
    return parts;
}

std::vector<std::string> split(std::string_view text, char separator, SplitMode mode) {
    // The view points at the local parameter, which outlives the call.
    return split(text, std::string_view(&separator, 1), mode);
}

// Goes from left to right and does not search inserted text again: "aaa" with "aa" replaced by "b"
// gives "ba", and `to` may contain `from` without looping.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != std::string_view::npos;) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test must come first, or the subtraction would wrap around for a suffix longer than
    // the text.
    return text.size() >= suffix.size() &&
           equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace qv
