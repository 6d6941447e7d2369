#pragma once
// An ordered list of HTTP header fields. Names compare without regard to ASCII
// case, as HTTP wants; values are kept as received, surrounding blanks trimmed.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

class HttpHeaders {
  public:
    using Field = std::pair<std::string, std::string>;

    // Adds a field, keeping earlier ones of the same name (Set-Cookie and the like repeat).
    void add(std::string name, std::string value);
    // Replaces every field of that name with one.
    void set(std::string name, std::string value);
    void remove(std::string_view name);
    void clear() { fields_.clear(); }

    // The first field of that name, or null.
    const std::string* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // The first value of that name, or an empty string.
    std::string_view value(std::string_view name) const;

    bool empty() const { return fields_.empty(); }
    std::size_t size() const { return fields_.size(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

  private:
    std::vector<Field> fields_;
};

// ASCII case-insensitive equality of two header names.
bool headerNameEquals(std::string_view a, std::string_view b);

}  // namespace qv
