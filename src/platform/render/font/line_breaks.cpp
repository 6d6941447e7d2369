#include "platform/render/font/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <string_view>

#include "platform/base/log.h"

namespace qv {

namespace {

// Making a line breaker loads its rules and dictionaries, far too slow for
// each layout: each thread keeps one and gives it new text.
icu::BreakIterator* lineBreaker() {
    thread_local std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            log::warn("text: the ICU line breaker is unavailable ({}); lines wrap only at spaces",
                      u_errorName(status));
            made.reset();
        }
        return made;
    }();
    return breaker.get();
}

// The fallback when ICU gives no breaker: after spaces only.
std::vector<LineBreak> spaceBreaks(std::span<const char32_t> text) {
    std::vector<LineBreak> out(text.size(), LineBreak::None);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (isBreakingSpace(text[i - 1]) && !isBreakingSpace(text[i])) {
            out[i] = LineBreak::Allowed;
        }
    }
    return out;
}

// Loanwords of the game's own Thai texts that the dictionary does not know
// and would split inside a syllable ("perfect", "checkpoint"): no line
// starts inside them.
constexpr std::u32string_view kWholeWords[] = {
    U"\u0e40\u0e1e\u0e2d\u0e23\u0e4c\u0e40\u0e1f\u0e01\u0e15\u0e4c",  // เพอร์เฟกต์
    U"\u0e40\u0e0a\u0e47\u0e01\u0e1e\u0e2d\u0e22\u0e15\u0e4c",        // เช็กพอยต์
    U"\u0e40\u0e0a\u0e47\u0e04\u0e1e\u0e2d\u0e22\u0e15\u0e4c",        // เช็คพอยต์
};

void keepWordsWhole(std::span<const char32_t> text, std::vector<LineBreak>& out) {
    const std::u32string_view all(text.data(), text.size());
    for (const std::u32string_view word : kWholeWords) {
        for (std::size_t at = all.find(word); at != std::u32string_view::npos;
             at = all.find(word, at + word.size())) {
            for (std::size_t i = at + 1; i < at + word.size(); ++i) out[i] = LineBreak::None;
        }
    }
}

}  // namespace

bool isBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u200b';
}

bool isPunctuation(char32_t c) {
    return u_ispunct(static_cast<UChar32>(c));
}

std::vector<LineBreak> lineBreaks(std::span<const char32_t> text) {
    icu::BreakIterator* breaker = lineBreaker();
    if (breaker == nullptr) return spaceBreaks(text);
    std::vector<LineBreak> out(text.size(), LineBreak::None);
    if (text.empty()) return out;
    // ICU works in UTF-16 units; charAt maps each unit back to its character.
    icu::UnicodeString units(static_cast<int32_t>(text.size() + 8), UChar32{0}, 0);
    std::vector<std::uint32_t> charAt;
    charAt.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<UChar32>(text[i]);
        // Lone surrogates and values past Unicode come from damaged input:
        // they count as one replacement character so indexes stay in step.
        const bool valid = c >= 0 && c <= 0x10ffff && (c < 0xd800 || c > 0xdfff);
        units.append(valid ? c : UChar32{0xfffd});
        while (charAt.size() < static_cast<std::size_t>(units.length())) {
            charAt.push_back(static_cast<std::uint32_t>(i));
        }
    }
    charAt.push_back(static_cast<std::uint32_t>(text.size()));
    breaker->setText(units);
    for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
        const std::size_t i = charAt[static_cast<std::size_t>(at)];
        if (i > 0 && i < text.size()) out[i] = LineBreak::Allowed;
    }
    // The breaker keeps a reference to `units`; point it elsewhere before they go.
    static const icu::UnicodeString kNoText;
    breaker->setText(kNoText);
    keepWordsWhole(text, out);
    return out;
}

}  // namespace qv
