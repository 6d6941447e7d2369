/*
 * Keeps the ordered list of layer names in one shared vector and looks names and ids up by
 * position in it.
 */
#include "platform/canvas/sorting_layers.h"

namespace qv::sorting_layers {

namespace {

std::vector<std::string>& list() {
    // Built on the first call, so initializers of other statics can use it too.
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

void define(std::vector<std::string> names) {
    if (names.empty()) names.push_back("Default");
    list() = std::move(names);
}

int idOf(std::string_view name) {
    const auto& l = list();
    // A name listed twice resolves to its first place.
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

std::string nameOf(int id) {
    const auto& l = list();
    return id >= 0 && id < static_cast<int>(l.size()) ? l[id] : std::string();
}

const std::vector<std::string>& names() {
    return list();
}

}  // namespace qv::sorting_layers
