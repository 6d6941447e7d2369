#include "platform/render/font/text_layouter.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/font/line_breaks.h"

namespace qv {

namespace {

constexpr char32_t kEllipsis = U'\u2026';
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// Widths equal to the box (a box sized to the text's preferred width) must
// not wrap, whatever the float rounding; device pixels.
bool exceeds(float value, float limit) {
    return value > limit + 0.01f + limit * 1e-5f;
}

// A line as character ranges of the rich text, before it is shaped.
struct LineRange {
    std::size_t paragraph = 0;
    std::size_t begin = 0;
    std::size_t end = 0;  // trailing spaces trimmed
    bool rtl = false;
    bool wholeParagraph = false;  // shaping of the paragraph can be reused
    bool ellipsis = false;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // cluster = index into the rich text
    float width = 0;                  // device pixels
    FontMetrics metrics;
    float height = 0;  // with line spacing
};

class Layouter {
  public:
    Layouter(TextShaper& shaper, const RichText& text, const TextStyle& style, glm::vec2 box,
             float scale, std::vector<std::uint16_t>* quadAttrs)
        : shaper_(shaper), text_(text), style_(style), scale_(scale), quadAttrs_(quadAttrs) {
        family_ = shaper.family(style.family);
        maxWidth_ = std::isinf(box.x) ? kUnbounded : std::max(0.0f, box.x) * scale;
        maxHeight_ = std::isinf(box.y) ? kUnbounded : std::max(0.0f, box.y) * scale;
        boxWidth_ = maxWidth_;
        boxHeight_ = maxHeight_;
        findParagraphs();
    }

    TextLayout run() {
        const float base = std::max(style_.size, 0.01f);
        if (style_.overflow != TextOverflow::Shrink) {
            factor_ = 1;
            build();
            return place(base);
        }
        // Best fit: the largest whole device pixel size between min and max
        // whose lines fit the box without breaking a word. Unhinted advances
        // scale with the size, so the search shapes once, at the largest size.
        const float hiSize = std::max(style_.bestFitMax(), 0.01f);
        const int hi = std::max(1, static_cast<int>(std::floor(hiSize * scale_ + 1e-3f)));
        const int lo =
            std::clamp(static_cast<int>(std::ceil(style_.minSize * scale_ - 1e-3f)), 1, hi);
        const auto setPixels = [&](int px) { factor_ = static_cast<float>(px) / (base * scale_); };
        setPixels(hi);
        shapeParagraphs();
        const std::vector<float> hiAdvance = advance_;
        const auto tryPixels = [&](int px) {
            setPixels(px);
            const float ratio = static_cast<float>(px) / static_cast<float>(hi);
            for (std::size_t i = 0; i < advance_.size(); ++i) advance_[i] = hiAdvance[i] * ratio;
            sumAdvances();
            breakLines();
            return rangesFit();
        };
        int best = lo;
        if (tryPixels(hi)) {
            best = hi;
        } else {
            int a = lo, b = hi - 1;  // the answer is in [a, b], or lo if nothing fits
            while (a <= b) {
                const int mid = (a + b) / 2;
                if (tryPixels(mid)) {
                    best = mid;
                    a = mid + 1;
                } else {
                    b = mid - 1;
                }
            }
        }
        // Shaped for real, rounding may tip the chosen size over the edge.
        for (int step = 0;; ++step) {
            setPixels(best);
            build();
            if (step == 2 || best == lo || fits()) break;
            --best;
        }
        return place(static_cast<float>(best) / scale_);
    }

  private:
    struct Paragraph {
        std::size_t begin, end;
        bool rtl;
        std::vector<LineBreak> breaks;  // per character of the paragraph
    };

    void findParagraphs() {
        std::size_t start = 0;
        const auto& t = text_.text;
        for (std::size_t i = 0; i <= t.size(); ++i) {
            if (i == t.size() || t[i] == U'\n') {
                const auto chars = std::span(t).subspan(start, i - start);
                paragraphs_.push_back({start, i, isRtl(start, i), lineBreaks(chars)});
                start = i + 1;
            }
        }
        if (t.empty()) paragraphs_.clear();
    }

    // The paragraph's base direction follows its first strong character.
    bool isRtl(std::size_t begin, std::size_t end) const {
        if (begin == end) return false;
        const auto n = static_cast<FriBidiStrIndex>(end - begin);
        std::vector<FriBidiCharType> types(end - begin);
        fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(text_.text.data() + begin), n,
                               types.data());
        return fribidi_get_par_direction(types.data(), n) == FRIBIDI_PAR_RTL;
    }

    ShapeFont fontAt(std::size_t i) const {
        const TextAttr& a = text_.attrs[text_.attr[i]];
        const int px = std::max(1, static_cast<int>(std::lround(a.size * factor_ * scale_)));
        return {family_, a.bold, px};
    }

    // Shapes text_[begin, end), plus an ellipsis drawn like the last character.
    ShapedLine shapeRange(std::size_t begin, std::size_t end, bool rtl, bool ellipsis) {
        chars_.clear();
        fonts_.clear();
        index_.clear();
        for (std::size_t i = begin; i < end; ++i) {
            chars_.push_back(text_.text[i]);
            fonts_.push_back(fontAt(i));
            index_.push_back(i);
        }
        if (ellipsis) {
            const std::size_t like = end > begin ? end - 1 : std::min(begin, text_.text.size() - 1);
            chars_.push_back(kEllipsis);
            fonts_.push_back(fontAt(like));
            index_.push_back(like);
        }
        ShapedLine line;
        if (!chars_.empty()) shaper_.shape(chars_, fonts_, rtl, line.glyphs);
        for (auto& g : line.glyphs) {
            g.cluster = static_cast<std::uint32_t>(
                index_[std::min<std::size_t>(g.cluster, index_.size() - 1)]);
            line.width += g.advance;
        }
        line.metrics = metricsOf(begin, end);
        line.height = (line.metrics.ascent + line.metrics.descent) * style_.lineSpacing;
        return line;
    }

    FontMetrics metricsOf(std::size_t begin, std::size_t end) {
        FontMetrics m;
        if (text_.text.empty()) return shaper_.metrics({family_, text_.attrs[0].bold, 1});
        // An empty line is as tall as the character that ends it.
        if (begin == end) end = std::min(begin + 1, text_.text.size());
        if (begin == end) begin = end - 1;
        for (std::size_t i = begin; i < end; ++i) {
            const FontMetrics f = shaper_.metrics(fontAt(i));
            m.ascent = std::max(m.ascent, f.ascent);
            m.descent = std::max(m.descent, f.descent);
        }
        return m;
    }

    float width(std::size_t begin, std::size_t end) const { return prefix_[end] - prefix_[begin]; }

    std::size_t trimEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && isBreakingSpace(text_.text[end - 1])) --end;
        return end;
    }

    void build() {
        shapeParagraphs();
        breakLines();
        shapeLines();
    }

    // Shapes each paragraph once for its character advances.
    void shapeParagraphs() {
        const std::size_t n = text_.text.size();
        advance_.assign(n, 0);
        clusterStart_.assign(n + 1, false);
        paragraphGlyphs_.assign(paragraphs_.size(), {});
        for (std::size_t p = 0; p < paragraphs_.size(); ++p) {
            const Paragraph& para = paragraphs_[p];
            ShapedLine shaped = shapeRange(para.begin, para.end, para.rtl, false);
            for (const auto& g : shaped.glyphs) {
                advance_[g.cluster] += g.advance;
                clusterStart_[g.cluster] = true;
            }
            clusterStart_[para.end] = true;
            paragraphGlyphs_[p] = std::move(shaped);
        }
        sumAdvances();
    }

    void sumAdvances() {
        prefix_.assign(advance_.size() + 1, 0);
        for (std::size_t i = 0; i < advance_.size(); ++i) prefix_[i + 1] = prefix_[i] + advance_[i];
    }

    void breakLines() {
        ranges_.clear();
        brokeWord_ = false;
        truncated_ = false;
        for (std::size_t p = 0; p < paragraphs_.size(); ++p) breakParagraph(p);
        if (style_.overflow == TextOverflow::Truncate) truncate();
    }

    void shapeLines() {
        lines_.clear();
        for (const auto& r : ranges_) {
            if (r.wholeParagraph) {
                lines_.push_back(paragraphGlyphs_[r.paragraph]);
            } else {
                lines_.push_back(shapeRange(r.begin, r.end, r.rtl, r.ellipsis));
            }
        }
    }

    void pushRange(std::size_t p, std::size_t begin, std::size_t end) {
        const Paragraph& para = paragraphs_[p];
        const std::size_t trimmed = trimEnd(begin, end);
        ranges_.push_back(
            {p, begin, trimmed, para.rtl, begin == para.begin && trimmed == para.end, false});
    }

    void breakParagraph(std::size_t p) {
        const Paragraph& para = paragraphs_[p];
        if (!style_.wrap || std::isinf(maxWidth_) || para.begin == para.end) {
            pushRange(p, para.begin, para.end);
            return;
        }
        const auto breakAt = [&](std::size_t i) { return para.breaks[i - para.begin]; };
        const std::size_t firstRange = ranges_.size();
        std::size_t start = para.begin;
        while (start < para.end) {
            std::size_t allowed = kNone, previous = kNone;
            std::size_t end = para.end;
            for (std::size_t i = start + 1; i <= para.end; ++i) {
                if (!clusterStart_[i]) continue;
                if (exceeds(width(start, trimEnd(start, i)), maxWidth_)) {
                    if (allowed != kNone) {
                        end = allowed;
                    } else if (previous != kNone) {
                        end = previous;  // no opportunity: break inside the word
                        brokeWord_ = true;
                    } else {
                        end = i;  // one cluster wider than the box
                        brokeWord_ = true;
                    }
                    break;
                }
                if (i < para.end && breakAt(i) == LineBreak::Allowed) allowed = i;
                previous = i;
            }
            pushRange(p, start, end);
            start = end;
        }
        if (!isTwoLineLabel(ranges_.size() - firstRange)) keepCompany(p, firstRange);
    }

    // Whether a line holds one character, perhaps with punctuation after it.
    bool isLone(const LineRange& r) const {
        int letters = 0;
        for (std::size_t c = r.begin; c < r.end && letters < 2; ++c) {
            if (clusterStart_[c] && !isPunctuation(text_.text[c])) ++letters;
        }
        return letters == 1;
    }

    // A wrapped paragraph does not end on a line of one character: the last
    // break moves back one opportunity, so a character or word of the line
    // above joins it. (A two-line label shrinks instead, strandsACharacter.)
    void keepCompany(std::size_t p, std::size_t firstRange) {
        if (ranges_.size() < firstRange + 2 || !isLone(ranges_.back())) return;
        const Paragraph& para = paragraphs_[p];
        const std::size_t lineStart = ranges_[ranges_.size() - 2].begin;
        for (std::size_t b = ranges_.back().begin - 1; b > lineStart; --b) {
            if (!clusterStart_[b] || para.breaks[b - para.begin] != LineBreak::Allowed) continue;
            if (exceeds(width(b, trimEnd(b, para.end)), maxWidth_)) return;
            ranges_.resize(ranges_.size() - 2);
            pushRange(p, lineStart, b);
            pushRange(p, b, para.end);
            return;
        }
    }

    // Drops the lines below the box and ends the last kept line, and any line
    // wider than the box, with an ellipsis.
    void truncate() {
        std::size_t keep = ranges_.size();
        if (!std::isinf(maxHeight_)) {
            float total = 0;
            for (std::size_t i = 0; i < ranges_.size(); ++i) {
                const FontMetrics m = metricsOf(ranges_[i].begin, ranges_[i].end);
                total += (m.ascent + m.descent) * style_.lineSpacing;
                if (exceeds(total, maxHeight_)) {
                    keep = std::max<std::size_t>(i, 1);
                    break;
                }
            }
        }
        const bool cut = keep < ranges_.size();
        ranges_.resize(keep);
        for (std::size_t i = 0; i < ranges_.size(); ++i) {
            LineRange& r = ranges_[i];
            const bool last = i + 1 == ranges_.size();
            if ((last && cut) || exceeds(width(r.begin, r.end), maxWidth_)) ellipsise(r);
        }
    }

    void ellipsise(LineRange& r) {
        truncated_ = true;
        const std::size_t like = r.end > r.begin ? r.end - 1 : r.begin;
        float ellipsisWidth = 0;
        if (like < text_.text.size()) {
            const char32_t c = kEllipsis;
            const ShapeFont f = fontAt(like);
            std::vector<ShapedGlyph> glyphs;
            shaper_.shape(std::span(&c, 1), std::span(&f, 1), r.rtl, glyphs);
            for (const auto& g : glyphs) ellipsisWidth += g.advance;
        }
        std::size_t cut = r.begin;
        for (std::size_t i = r.end; i > r.begin; --i) {
            if (!clusterStart_[i]) continue;
            if (!exceeds(width(r.begin, trimEnd(r.begin, i)) + ellipsisWidth, maxWidth_)) {
                cut = i;
                break;
            }
        }
        r.end = trimEnd(r.begin, cut);
        r.ellipsis = true;
        r.wholeParagraph = false;
    }

    // Whether the shaped lines fit the box.
    // A best-fit label of one paragraph on two lines: a name or a button.
    bool isTwoLineLabel(std::size_t lines) const {
        return style_.overflow == TextOverflow::Shrink && paragraphs_.size() == 1 && lines == 2;
    }

    // Best fit treats such a label whose second line is one character (and
    // perhaps punctuation after it) as not fitting: in scripts that wrap
    // between any two characters, "ネオンスティッ" over "ク" reads as a cut
    // word, so a slightly smaller size that keeps it on one line wins.
    // Longer texts keep their size and move the break (keepCompany): a
    // search over many paragraphs would shrink them all for one of them.
    bool strandsACharacter() const {
        return isTwoLineLabel(ranges_.size()) && isLone(ranges_.back());
    }

    bool fits() const {
        if (brokeWord_ || strandsACharacter()) return false;
        float total = 0;
        for (const auto& line : lines_) {
            if (exceeds(line.width, maxWidth_)) return false;
            total += line.height;
        }
        return !exceeds(total, maxHeight_);
    }

    // The same from the line ranges alone, before shaping them.
    bool rangesFit() {
        if (brokeWord_ || strandsACharacter()) return false;
        float total = 0;
        for (const auto& r : ranges_) {
            if (exceeds(width(r.begin, r.end), maxWidth_)) return false;
            const FontMetrics m = metricsOf(r.begin, r.end);
            total += (m.ascent + m.descent) * style_.lineSpacing;
        }
        return !exceeds(total, maxHeight_);
    }

    static float snap(float v) { return std::round(v); }

    TextLayout place(float fontSize) {
        TextLayout out;
        out.fontSize = fontSize;
        out.truncated = truncated_;
        out.fits = fits();
        float blockWidth = 0, blockHeight = 0;
        for (const auto& line : lines_) {
            blockWidth = std::max(blockWidth, line.width);
            blockHeight += line.height;
        }
        // Alignment happens in the box, or in the text's own extent when the
        // box is open on that axis.
        const float alignWidth = std::isinf(boxWidth_) ? blockWidth : boxWidth_;
        const float alignHeight = std::isinf(boxHeight_) ? blockHeight : boxHeight_;
        const auto alignX = [&](float w) {
            switch (style_.hAlign) {
                case HAlign::Left:
                    return 0.0f;
                case HAlign::Center:
                    return snap((alignWidth - w) * 0.5f);
                case HAlign::Right:
                    return snap(alignWidth - w);
            }
            return 0.0f;
        };
        float top = 0;
        switch (style_.vAlign) {
            case VAlign::Top:
                break;
            case VAlign::Middle:
                top = snap((alignHeight - blockHeight) * 0.5f);
                break;
            case VAlign::Bottom:
                top = snap(alignHeight - blockHeight);
                break;
        }
        const float inv = 1.0f / scale_;
        out.origin = {alignX(blockWidth) * inv, top * inv};
        out.size = {blockWidth * inv, blockHeight * inv};
        for (const auto& line : lines_) {
            const float left = alignX(line.width);
            const float natural = line.metrics.ascent + line.metrics.descent;
            const float baseline = snap(top + (line.height - natural) * 0.5f + line.metrics.ascent);
            TextLine info;
            info.top = top * inv;
            info.baseline = baseline * inv;
            info.left = left * inv;
            info.width = line.width * inv;
            info.height = line.height * inv;
            info.firstQuad = static_cast<std::uint32_t>(out.quads.size());
            float pen = left;
            for (const auto& g : line.glyphs) {
                const GlyphBitmap& bitmap = shaper_.glyph(g.face, g.glyph);
                if (bitmap.slot.width > 0 && bitmap.slot.height > 0) {
                    const float x = snap(pen + g.offsetX) + static_cast<float>(bitmap.left);
                    const float y = snap(baseline - g.offsetY) - static_cast<float>(bitmap.top);
                    GlyphQuad q;
                    q.min = glm::vec2{x, y} * inv;
                    q.max = glm::vec2{x + static_cast<float>(bitmap.slot.width),
                                      y + static_cast<float>(bitmap.slot.height)} *
                            inv;
                    q.uvMin = bitmap.slot.uvMin;
                    q.uvMax = bitmap.slot.uvMax;
                    q.color = drawnColor(text_.attrs[text_.attr[g.cluster]], style_.color);
                    if (bitmap.colour) q.color = Color::white().withAlpha(q.color.a);
                    q.colour = bitmap.colour;
                    if (quadAttrs_ != nullptr) quadAttrs_->push_back(text_.attr[g.cluster]);
                    q.page = bitmap.slot.page;
                    q.glyph = g.glyph;
                    q.source = text_.source[g.cluster];
                    out.quads.push_back(q);
                }
                pen += g.advance;
            }
            info.quadCount = static_cast<std::uint32_t>(out.quads.size()) - info.firstQuad;
            out.lines.push_back(info);
            top += line.height;
        }
        return out;
    }

    TextShaper& shaper_;
    const RichText& text_;
    const TextStyle& style_;
    float scale_;
    std::vector<std::uint16_t>* quadAttrs_;
    std::uint16_t family_ = 0;
    float maxWidth_, maxHeight_;  // device pixels, infinite when open
    float boxWidth_, boxHeight_;
    float factor_ = 1;  // size multiplier chosen by best fit

    std::vector<Paragraph> paragraphs_;
    std::vector<float> advance_;  // per character, device pixels (the cluster's first carries it)
    std::vector<bool> clusterStart_;  // per character and one past the end
    std::vector<float> prefix_;       // running sum of advance_
    std::vector<ShapedLine> paragraphGlyphs_;
    std::vector<LineRange> ranges_;
    std::vector<ShapedLine> lines_;
    bool brokeWord_ = false;
    bool truncated_ = false;

    // Scratch for shapeRange.
    std::vector<char32_t> chars_;
    std::vector<ShapeFont> fonts_;
    std::vector<std::size_t> index_;
};

}  // namespace

TextLayout layoutText(TextShaper& shaper, const RichText& text, const TextStyle& style,
                      glm::vec2 box, float pixelScale, std::vector<std::uint16_t>* quadAttrs) {
    if (!(pixelScale > 0)) pixelScale = 1;
    if (quadAttrs != nullptr) quadAttrs->clear();
    return Layouter(shaper, text, style, box, pixelScale, quadAttrs).run();
}

}  // namespace qv
