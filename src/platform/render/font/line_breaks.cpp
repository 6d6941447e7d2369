#include "platform/render/font/line_breaks.h"

#include <hb.h>

#include <algorithm>
#include <array>

namespace qv {

namespace {

hb_script_t scriptOf(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

bool isMark(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return false;
    }
}

// Ideographs, kana, hangul and the full-width forms used with them: a line
// may break on either side of each.
bool isIdeographic(char32_t c) {
    switch (scriptOf(c)) {
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_BOPOMOFO:
        case HB_SCRIPT_HANGUL:
            return true;
        default:
            break;
    }
    return (c >= 0x3000 && c <= 0x303f) || (c >= 0xff00 && c <= 0xffef) || c == 0x30fc;
}

bool isThai(char32_t c) {
    return c >= 0x0e00 && c <= 0x0e7f;
}

// Thai vowels written before their consonant, and those that follow it
// (with the repetition mark): a syllable never splits at them.
bool isThaiLeadingVowel(char32_t c) {
    return c >= 0x0e40 && c <= 0x0e44;
}
bool isThaiFollowingVowel(char32_t c) {
    return c == 0x0e30 || c == 0x0e32 || c == 0x0e33 || c == 0x0e45 || c == 0x0e46;
}

// Characters that never begin a line (closing punctuation, small kana,
// prolonged sound mark) ...
bool noBreakBefore(char32_t c) {
    static constexpr std::array<char32_t, 50> kClosing{
        U'!',      U')',      U',',      U'.',      U':',      U';',      U'?',      U']',
        U'}',      U'%',      U'\'',     U'"',      U'\u00bb', U'\u2019', U'\u201d', U'\u2026',
        U'\u203a', U'\u3001', U'\u3002', U'\u3009', U'\u300b', U'\u300d', U'\u300f', U'\u3011',
        U'\u3015', U'\u3017', U'\u3019', U'\u301f', U'\u3041', U'\u3043', U'\u3045', U'\u3047',
        U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u30a1', U'\u30a3', U'\u30a5',
        U'\u30a7', U'\u30a9', U'\u30c3', U'\u30e3', U'\u30e5', U'\u30e7', U'\u30fc', U'\uff01',
        U'\uff09', U'\uff0c'};
    static constexpr std::array<char32_t, 5> kMoreClosing{U'\uff0e', U'\uff1a', U'\uff1b',
                                                          U'\uff1f', U'\uff3d'};
    return std::find(kClosing.begin(), kClosing.end(), c) != kClosing.end() ||
           std::find(kMoreClosing.begin(), kMoreClosing.end(), c) != kMoreClosing.end() ||
           isMark(c);
}

// ... and characters that never end one (opening punctuation).
bool noBreakAfter(char32_t c) {
    static constexpr std::array<char32_t, 20> kOpening{
        U'(',      U'[',      U'{',      U'\u00ab', U'\u2018', U'\u201c', U'\u2039',
        U'\u3008', U'\u300a', U'\u300c', U'\u300e', U'\u3010', U'\u3014', U'\u3016',
        U'\u3018', U'\u301d', U'\uff08', U'\uff3b', U'\uff5b', U'\u00bf'};
    return std::find(kOpening.begin(), kOpening.end(), c) != kOpening.end();
}

bool isHyphen(char32_t c) {
    return c == U'-' || c == U'\u2010' || c == U'\u2013' || c == U'\u2014';
}

bool isLetterOrDigit(char32_t c) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool isBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u200b';
}

std::vector<LineBreak> lineBreaks(std::span<const char32_t> text) {
    std::vector<LineBreak> out(text.size(), LineBreak::None);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t prev = text[i - 1];
        const char32_t cur = text[i];
        if (isBreakingSpace(cur)) continue;  // spaces hang at the end of the line
        if (isBreakingSpace(prev)) {
            out[i] = LineBreak::Allowed;
        } else if (noBreakBefore(cur) || noBreakAfter(prev)) {
            continue;
        } else if (isIdeographic(prev) || isIdeographic(cur)) {
            out[i] = LineBreak::Allowed;
        } else if (isHyphen(prev) && i >= 2 && isLetterOrDigit(text[i - 2]) &&
                   isLetterOrDigit(cur)) {
            out[i] = LineBreak::Allowed;
        } else if (isThai(prev) && isThai(cur) && !isThaiLeadingVowel(prev) &&
                   !isThaiFollowingVowel(cur)) {
            out[i] = LineBreak::Soft;
        }
    }
    return out;
}

}  // namespace qv
