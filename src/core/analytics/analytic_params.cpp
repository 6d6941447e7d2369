/*
 * Keeps event parameters in a small vector searched from the front, which preserves the order of
 * adding and holds each key once. Writing goes through operator[], and values become text only
 * when asText asks for it.
 */
#include "core/analytics/analytic_params.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv::game {

std::string analyticText(const AnalyticValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The branches must be chosen at compile time: the lambda is built once per
            // alternative, and returning a number as a std::string would not compile.
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else
                return fmt::format("{}", v);
        },
        value);
}

AnalyticParams::AnalyticParams(std::initializer_list<Entry> entries) {
    // Going through set makes a repeated key keep its first place but take its last value: a=1,
    // b=2, a=3 gives a=3, b=2.
    for (const Entry& entry : entries) set(entry.first, entry.second);
}

void AnalyticParams::set(std::string_view key, AnalyticValue value) {
    (*this)[key] = std::move(value);
}

// Adding another key may move the entries, so use the reference before the next addition. To look
// without adding, use find.
AnalyticValue& AnalyticParams::operator[](std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == key; });
    if (it != entries_.end()) return it->second;
    return entries_.emplace_back(std::string(key), std::int64_t{0}).second;
}

const AnalyticValue* AnalyticParams::find(std::string_view key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, std::string>> AnalyticParams::asText() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(entries_.size());
    for (const auto& [key, value] : entries_) out.emplace_back(key, analyticText(value));
    return out;
}

}  // namespace qv::game
