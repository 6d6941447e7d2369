/*
 * Turns marked-up UTF-8 into code points with parallel arrays of source offsets and attribute
 * indexes. parseRichText walks the string once, handing each candidate tag to a TagStack. When the
 * stack accepts it, the current attributes are recomputed and interned, and the characters that
 * follow carry that index. When it refuses, the '<' is decoded like ordinary text.
 */
#include "platform/render/font/rich_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace qv {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = toLowerAscii(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Accepts a colour name in any case, or '#' with 3, 4, 6 or 8 hex digits; anything else gives
// nullopt, which leaves the tag in the text.
std::optional<Color> parseColor(std::string_view v) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr std::array<Named, 10> kNames{{
        {"white", {1, 1, 1}},
        {"black", {0, 0, 0}},
        {"red", {1, 0, 0}},
        {"green", {0, 1, 0}},
        {"blue", {0, 0, 1}},
        {"yellow", {1, 1, 0}},
        {"cyan", {0, 1, 1}},
        {"magenta", {1, 0, 1}},
        {"orange", {1, 0.5f, 0}},
        {"grey", {0.5f, 0.5f, 0.5f}},
    }};
    for (const auto& n : kNames) {
        if (equalsIgnoreCase(v, n.name)) return n.color;
    }
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    std::array<int, 8> d{};
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < v.size(); ++i) {
        d[i] = hexDigit(v[i]);
        if (d[i] < 0) return std::nullopt;
    }
    std::array<float, 4> c{1, 1, 1, 1};
    const bool shortForm = v.size() <= 4;
    const std::size_t channels = v.size() == 3 || v.size() == 6 ? 3 : 4;
    for (std::size_t i = 0; i < channels; ++i) {
        // A short digit is doubled, as 17 * d equals 16 * d + d: in #f80 the 8 becomes 136, the
        // same as 88 in #ff8800. Without alpha digits c[3] stays 1.
        const int byte = shortForm ? d[i] * 17 : d[2 * i] * 16 + d[2 * i + 1];
        c[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::optional<float> parseSize(std::string_view v) {
    const auto size = parseFloat(v);
    // Written as !(x > 0) so that NaN is refused along with zero and negatives; 1000 itself is
    // allowed.
    if (!size || !(*size > 0) || *size > 1000) return std::nullopt;
    return size;
}

std::string_view unquote(std::string_view v) {
    // The length check stops a lone quote from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// The open tags, innermost last; the current attributes follow from them.
class TagStack {
  public:
    explicit TagStack(const TextAttr& base) : base_(base) {}

    // Applies the tag body (between '<' and '>'); false leaves it as text.
    bool apply(std::string_view body) {
        if (!body.empty() && body[0] == '/') return close(body.substr(1));
        const auto eq = body.find('=');
        const std::string_view name = body.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : unquote(body.substr(eq + 1));
        // Bold takes no value and the other two need one, so <b=1> and <color> stay as text. A bad
        // value falls through to the final false in the same way.
        if (equalsIgnoreCase(name, "b") && eq == std::string_view::npos) {
            open_.push_back({Kind::Bold, {}, 0});
            return true;
        }
        if (equalsIgnoreCase(name, "color") && eq != std::string_view::npos) {
            if (const auto c = parseColor(value)) {
                open_.push_back({Kind::Color, *c, 0});
                return true;
            }
        }
        if (equalsIgnoreCase(name, "size") && eq != std::string_view::npos) {
            if (const auto s = parseSize(value)) {
                open_.push_back({Kind::Size, {}, *s});
                return true;
            }
        }
        return false;
    }

    // Replays the open tags from the outermost in, so the innermost of a kind wins and closing it
    // brings back the outer value: after <color=red><color=blue></color> the text is red again.
    TextAttr current() const {
        TextAttr a = base_;
        for (const auto& t : open_) {
            switch (t.kind) {
                case Kind::Bold:
                    a.bold = true;
                    break;
                case Kind::Color:
                    a.tinted = true;
                    a.tint = t.color;
                    break;
                case Kind::Size:
                    a.size = t.size;
                    break;
            }
        }
        return a;
    }

  private:
    enum class Kind { Bold, Color, Size };
    struct Tag {
        Kind kind;
        Color color;
        float size;
    };

    // Closes the innermost open tag of that kind, so misnested tags still
    // end the one they name.
    bool close(std::string_view name) {
        Kind kind;
        if (equalsIgnoreCase(name, "b")) {
            kind = Kind::Bold;
        } else if (equalsIgnoreCase(name, "color")) {
            kind = Kind::Color;
        } else if (equalsIgnoreCase(name, "size")) {
            kind = Kind::Size;
        } else {
            return false;
        }
        const auto it = std::find_if(open_.rbegin(), open_.rend(),
                                     [&](const Tag& t) { return t.kind == kind; });
        if (it == open_.rend()) return false;
        // A reverse iterator's base() is one element further on, so next(it).base() points at the
        // tag just found. In <b><size=20>x</b>y only the bold entry goes, and y keeps size 20.
        open_.erase(std::next(it).base());
        return true;
    }

    TextAttr base_;
    std::vector<Tag> open_;
};

// Equal attributes share one index, so text after the last closing tag gets index 0, the base,
// again.
std::uint16_t internAttr(RichText& out, const TextAttr& a) {
    const auto it = std::find(out.attrs.begin(), out.attrs.end(), a);
    if (it != out.attrs.end()) return static_cast<std::uint16_t>(it - out.attrs.begin());
    // Past 65535 distinct attributes (never in practice) the last one is reused.
    if (out.attrs.size() == 0xffff) return 0xfffe;
    out.attrs.push_back(a);
    return static_cast<std::uint16_t>(out.attrs.size() - 1);
}

// Counted from the '<' up to but not including the '>', so a tag body can have at most 63 bytes.
constexpr std::size_t kMaxTagLength = 64;

}  // namespace

RichText parseRichText(std::string_view utf8, const TextAttr& base, bool tags) {
    RichText out;
    out.attrs.push_back(base);
    out.text.reserve(utf8.size());
    out.source.reserve(utf8.size());
    out.attr.reserve(utf8.size());
    TagStack stack(base);
    std::uint16_t attr = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (tags && utf8[i] == '<') {
            // Stopping at another '<' as well keeps a stray one from swallowing a later tag: in "a
            // < b <b>c" the first stays text and <b> still works.
            const auto end = utf8.find_first_of("<>", i + 1);
            if (end != std::string_view::npos && utf8[end] == '>' && end - i <= kMaxTagLength &&
                stack.apply(utf8.substr(i + 1, end - i - 1))) {
                attr = internAttr(out, stack.current());
                i = end + 1;
                continue;
            }
        }
        // Taken before decodeUtf8 moves i on. Offsets count tag bytes, so "<b>hi</b>" gives 3 and
        // 4 for h and i.
        const std::size_t at = i;
        char32_t cp = decodeUtf8(utf8, i);
        // Must come before the control test, which would otherwise drop the tab.
        if (cp == '\t') cp = ' ';
        const bool control = cp < 0x20 || (cp >= 0x7f && cp < 0xa0);
        if (!control || cp == '\n') {
            out.text.push_back(cp);
            out.source.push_back(static_cast<std::uint32_t>(at));
            out.attr.push_back(attr);
        }
    }
    return out;
}

}  // namespace qv
