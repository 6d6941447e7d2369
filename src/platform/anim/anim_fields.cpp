/*
 * Reads animation values from template text. List forms are cut at ';' into trimmed views of the
 * caller's text, and each item is then parsed as numbers, a vector or a colour. Results are built
 * in locals and stored at the end, so a failed read does not leave a half-filled value.
 */
#include "platform/anim/anim_fields.h"

#include <string>

#include "platform/scene/field_parse.h"

namespace qv {
namespace {

// Text made up only of blanks ends as an empty view, which items then drops.
std::string_view trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Items between ';', trimmed; empty items are skipped.
std::vector<std::string_view> items(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        // find gives npos when no ';' is left; min turns that into the text's end, so the last
        // item needs no separator.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view item = trim(text.substr(0, end));
        if (!item.empty()) out.push_back(item);
        text = end < text.size() ? text.substr(end + 1) : std::string_view{};
    }
    return out;
}

bool numbers(std::string_view text, std::vector<float>& out) {
    return parseFloatList(text, out);
}

// "time rest": the first number, then everything after it.
bool splitTime(std::string_view item, float& time, std::string_view& rest) {
    // Expects a trimmed item, as items delivers: a leading blank would make the number empty. "0.6
    // #ff8800" gives time 0.6 and rest "#ff8800"; a time with nothing after it fails.
    const std::size_t space = item.find_first_of(" \t");
    if (space == std::string_view::npos) return false;
    rest = trim(item.substr(space + 1));
    return parseField(item.substr(0, space), time) && !rest.empty();
}

}  // namespace

bool parseField(std::string_view text, MinMaxFloat& out) {
    // One number makes a constant and two make a range; any other count is refused.
    std::vector<float> v;
    if (!numbers(text, v)) return false;
    if (v.size() == 1) {
        out = MinMaxFloat(v[0]);
        return true;
    }
    if (v.size() == 2) {
        out = MinMaxFloat(v[0], v[1]);
        return true;
    }
    return false;
}

bool parseField(std::string_view text, MinMaxColor& out) {
    const std::vector<std::string_view> parts = items(text);
    Color a, b;
    if (parts.size() == 1 && parseField(parts[0], a)) {
        out = MinMaxColor(a);
        return true;
    }
    if (parts.size() == 2 && parseField(parts[0], a) && parseField(parts[1], b)) {
        out = MinMaxColor(a, b);
        return true;
    }
    return false;
}

bool parseField(std::string_view text, Curve& out) {
    std::vector<Curve::Key> keys;
    std::vector<float> v;
    for (std::string_view item : items(text)) {
        if (!numbers(item, v) || v.size() != 2) return false;
        keys.push_back({v[0], v[1]});
    }
    // Blank text yields no items, so it succeeds and clears the curve. The other list readers
    // below treat it the same way.
    out.setKeys(std::move(keys));
    return true;
}

bool parseField(std::string_view text, std::vector<ParticleBurst>& out) {
    std::vector<ParticleBurst> bursts;
    std::vector<float> v;
    for (std::string_view item : items(text)) {
        if (!numbers(item, v) || (v.size() != 2 && v.size() != 3 && v.size() != 5)) return false;
        ParticleBurst b;
        b.time = v[0];
        b.minCount = static_cast<int>(v[1]);
        // With two numbers the count is fixed: "0.5 10" gives minimum and maximum 10. "0 5 8 3
        // 0.2" gives 5 to 8 particles, 3 cycles and interval 0.2. Four numbers are refused, since
        // cycles would lack an interval. Counts lose their fraction in the cast, so 2.7 becomes 2.
        b.maxCount = static_cast<int>(v.size() >= 3 ? v[2] : v[1]);
        if (v.size() == 5) {
            b.cycles = static_cast<int>(v[3]);
            b.interval = v[4];
        }
        bursts.push_back(b);
    }
    out = std::move(bursts);
    return true;
}

bool parseField(std::string_view text, std::vector<glm::vec3>& out) {
    std::vector<glm::vec3> points;
    for (std::string_view item : items(text)) {
        glm::vec3 p;
        if (!parseField(item, p)) return false;
        points.push_back(p);
    }
    out = std::move(points);
    return true;
}

bool parseField(std::string_view text, std::vector<glm::vec2>& out) {
    std::vector<glm::vec2> points;
    for (std::string_view item : items(text)) {
        glm::vec2 p;
        if (!parseField(item, p)) return false;
        points.push_back(p);
    }
    out = std::move(points);
    return true;
}

bool parseColorKeys(std::string_view text, std::vector<ColorGradient::ColorKey>& out) {
    std::vector<ColorGradient::ColorKey> keys;
    for (std::string_view item : items(text)) {
        float time;
        std::string_view rest;
        Color c;
        glm::vec3 rgb;
        if (!splitTime(item, time, rest)) return false;
        // The colour form is tried first, then three plain numbers: "0.5 1 0 0" has the rest "1 0
        // 0", which becomes Color(1, 0, 0).
        if (parseField(rest, c)) {
            keys.push_back({time, c});
        } else if (parseField(rest, rgb)) {
            keys.push_back({time, Color(rgb.x, rgb.y, rgb.z)});
        } else {
            return false;
        }
    }
    out = std::move(keys);
    return true;
}

bool parseAlphaKeys(std::string_view text, std::vector<ColorGradient::AlphaKey>& out) {
    std::vector<ColorGradient::AlphaKey> keys;
    std::vector<float> v;
    for (std::string_view item : items(text)) {
        // An alpha key is exactly a time and an alpha, in that order.
        if (!numbers(item, v) || v.size() != 2) return false;
        keys.push_back({v[0], v[1]});
    }
    out = std::move(keys);
    return true;
}

}  // namespace qv
