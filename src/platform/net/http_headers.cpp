/*
 * Keeps fields in a vector in the order they were added and searches it linearly, with one ASCII
 * case-insensitive comparison behind every lookup and removal.
 */
#include "platform/net/http_headers.h"

#include <algorithm>

namespace qv {

namespace {

// Does not depend on the locale: 'E' becomes 'e', while '-' and non-ASCII bytes pass unchanged.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool headerNameEquals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

void HttpHeaders::add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::set(std::string name, std::string value) {
    // Must come before the move, which empties `name`. The new field goes to the end of the list,
    // not to the old one's place.
    remove(name);
    add(std::move(name), std::move(value));
}

void HttpHeaders::remove(std::string_view name) {
    std::erase_if(fields_, [&](const Field& f) { return headerNameEquals(f.first, name); });
}

const std::string* HttpHeaders::find(std::string_view name) const {
    for (const Field& f : fields_) {
        if (headerNameEquals(f.first, name)) return &f.second;
    }
    return nullptr;
}

// The view points into the stored field, so it must not be used after the list changes.
std::string_view HttpHeaders::value(std::string_view name) const {
    const std::string* v = find(name);
    return v ? std::string_view(*v) : std::string_view();
}

}  // namespace qv
