#pragma once
// The parameters of an analytics event: text keys with values of any simple
// kind, kept in the order they were added. Every value goes out as text.
//
//   AnalyticParams params{{"sid", 1001}, {"type", std::string("DoubleReward")}};
//   params.set("r", "1");

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qv::game {

using AnalyticValue = std::variant<std::int64_t, double, bool, std::string>;

// The text a value is sent as: integers in decimal, numbers in their shortest
// exact form with a dot ("0.5"), booleans as "true" or "false".
std::string analyticText(const AnalyticValue& value);

class AnalyticParams {
  public:
    using Entry = std::pair<std::string, AnalyticValue>;

    AnalyticParams() = default;
    AnalyticParams(std::initializer_list<Entry> entries);

    // Replaces the value of a key that is there, else adds the key at the end.
    void set(std::string_view key, AnalyticValue value);
    // The value of key, added (as 0) at the end when missing.
    AnalyticValue& operator[](std::string_view key);
    const AnalyticValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The same keys, in order, with every value as text.
    std::vector<std::pair<std::string, std::string>> asText() const;

  private:
    std::vector<Entry> entries_;
};

}  // namespace qv::game
