/*
 * Turns the sorting layer enum into the names the renderer knows and registers them in enum order.
 */
#include "ui/window_style.h"

#include <string>
#include <vector>

#include "platform/canvas/sorting_layers.h"

namespace qv::game {

std::string_view sortingLayerName(ESortingLayer layer) {
    switch (layer) {
        case ESortingLayer::Default:
            return "Default";
        case ESortingLayer::SubWindow:
            return "SubWindow";
        case ESortingLayer::Popup:
            return "Popup";
        case ESortingLayer::MessageBox:
            return "MessageBox";
        case ESortingLayer::Common:
            return "Common";
        case ESortingLayer::Guide:
            return "Guide";
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return "Default";
}

void defineUiSortingLayers() {
    std::vector<std::string> names;
    // Relies on the enumerators running without a gap up to Guide: 0 to 5 gives six names.
    for (int i = 0; i <= static_cast<int>(ESortingLayer::Guide); ++i)
        names.emplace_back(sortingLayerName(static_cast<ESortingLayer>(i)));
    if (sorting_layers::names() != names) sorting_layers::define(names);
}

}  // namespace qv::game
