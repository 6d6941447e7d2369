/*
 * Converts the text of one table cell into a typed value for the setters in TableFields. A
 * converter writes out only when the cell fits, so a refused cell leaves the row's field as it
 * was.
 */
#include "data/table_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace qv::game::table_cell {

const char* toInt(std::string_view cell, int& out) {
    const std::string_view text = trim(cell);
    if (const auto whole = parseInt(text)) {
        out = *whole;
        return nullptr;
    }
    const auto x = parseDouble(text);
    if (!x || !std::isfinite(*x)) return "not a number";
    const double t = std::trunc(*x);
    // Checked before the cast below, since casting a double outside int's range is undefined.
    if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
        t > static_cast<double>(std::numeric_limits<int>::max()))
        return "out of the range of int";
    // A decimal form of a whole number ("3.0", "1e3") fits; a value that is
    // whole only to within rounding of its text (a millionth) fits too.
    const double diff = std::fabs(*x - t);
    // The tolerance grows with the value: "3.000001" is off by 0.000001, under 0.000003, and gives
    // 3, while "3.00001" is refused.
    if (diff != 0 && !(diff < 1e-6 * std::max(std::fabs(*x), std::fabs(t))))
        return "not a whole number";
    out = static_cast<int>(t);
    return nullptr;
}

const char* toByte(std::string_view cell, std::uint8_t& out) {
    const auto whole = parseInt(trim(cell));
    if (!whole) return "not a whole number";
    if (*whole < 0 || *whole > 255) return "out of the range 0..255";
    out = static_cast<std::uint8_t>(*whole);
    return nullptr;
}

const char* toFloat(std::string_view cell, float& out) {
    const auto x = parseFloat(trim(cell));
    if (!x) return "not a number";
    out = *x;
    return nullptr;
}

const char* toDouble(std::string_view cell, double& out) {
    const auto x = parseDouble(trim(cell));
    if (!x) return "not a number";
    out = *x;
    return nullptr;
}

// Cannot fail, and blanks are kept as part of the text.
void toText(std::string_view cell, std::string& out) {
    if (cell.find('"') == std::string_view::npos) {
        out.assign(cell);
        return;
    }
    // Pairs are halved before the outer quotes are looked at, so a cell of just two quotes becomes
    // one quote and stays, being too short to strip.
    out = replaceAll(cell, "\"\"", "\"");
    if (out.size() > 2 && out.front() == '"' && out.back() == '"') {
        out.pop_back();
        out.erase(0, 1);
    }
}

// Names are compared with the untrimmed cell, so blanks around a name make it fail; around a
// number they do not matter. A number is not checked against the members.
const char* toEnum(std::string_view cell, const EnumInfo& info, int& out) {
    for (const EnumMember& member : info.members)
        if (member.name == cell) {
            out = member.value;
            return nullptr;
        }
    const auto value = parseInt(trim(cell));
    if (!value) return "neither a member name nor a number";
    out = *value;
    return nullptr;
}

}  // namespace qv::game::table_cell
