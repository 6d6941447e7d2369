/*
 * Turns field text into values in small layers: number overloads go straight to parseNumber,
 * vectors go through parseFloats, which splits with parseFloatList and checks the count, and
 * rotations reuse the vec3 overload. Numeric results are built in locals and stored only once the
 * whole text has been read, so a failure half way through leaves the caller's value as it was. The
 * functions share no state.
 */
#include "platform/scene/field_parse.h"

#include <charconv>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>
#include <vector>

namespace qv {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

template <class T>
bool parseNumber(std::string_view text, T& out) {
    text = trim(text);
    // std::from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: for an int, "1.5" stops at the point and is refused rather
    // than read as 1. A value outside T's range is refused too, as is "-3" for an unsigned.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    // from_chars reads "inf" and "nan" as valid floats; only finite values pass.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

// Exactly n floats.
bool parseFloats(std::string_view text, float* out, int n) {
    std::vector<float> values;
    if (!parseFloatList(text, values) || static_cast<int>(values.size()) != n) return false;
    for (int k = 0; k < n; ++k) out[k] = values[k];
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool parseFloatList(std::string_view text, std::vector<float>& out) {
    std::vector<float> values;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\t') ++j;
        // Runs of separators yield no token, so "1, 2,,3" gives three values, and blank text gives
        // an empty list and true.
        if (j > i) {
            float v;
            if (!parseNumber(text.substr(i, j - i), v)) return false;
            values.push_back(v);
        }
        i = j;
    }
    out = std::move(values);
    return true;
}

bool parseField(std::string_view text, float& out) {
    return parseNumber(text, out);
}
bool parseField(std::string_view text, double& out) {
    return parseNumber(text, out);
}
bool parseField(std::string_view text, int& out) {
    return parseNumber(text, out);
}
bool parseField(std::string_view text, unsigned& out) {
    return parseNumber(text, out);
}

bool parseField(std::string_view text, bool& out) {
    text = trim(text);
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool parseField(std::string_view text, std::string& out) {
    out = std::string(text);
    return true;
}

bool parseField(std::string_view text, glm::vec2& out) {
    return parseFloats(text, &out.x, 2);
}
bool parseField(std::string_view text, glm::vec3& out) {
    return parseFloats(text, &out.x, 3);
}
bool parseField(std::string_view text, glm::vec4& out) {
    return parseFloats(text, &out.x, 4);
}

bool parseField(std::string_view text, Color& out) {
    text = trim(text);
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
        if (text.size() != 6 && text.size() != 8) return false;
        float c[4] = {1, 1, 1, 1};
        // Each pair of digits is one channel: "#ff8000" gives 255/255, 128/255 and 0/255, and
        // alpha keeps its initial 1 because only three pairs are read.
        for (std::size_t k = 0; k < text.size() / 2; ++k) {
            int hi = hexDigit(text[2 * k]), lo = hexDigit(text[2 * k + 1]);
            if (hi < 0 || lo < 0) return false;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(c[0], c[1], c[2], c[3]);
        return true;
    }
    float c[4];
    // Either form stores its numbers unclamped; three of them mean an opaque colour.
    if (parseFloats(text, c, 4)) return out = Color(c[0], c[1], c[2], c[3]), true;
    if (parseFloats(text, c, 3)) return out = Color(c[0], c[1], c[2], 1), true;
    return false;
}

bool parseField(std::string_view text, glm::quat& out) {
    glm::vec3 degrees;
    if (!parseField(text, degrees)) return false;
    glm::vec3 r = glm::radians(degrees);
    // The matrix is Ry * Rx * Rz, so a vector turns about z first, then x, then y, although the
    // text lists x, y, z.
    out = glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
    return true;
}

}  // namespace qv
