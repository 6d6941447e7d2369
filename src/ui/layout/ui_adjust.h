#pragma once
// One language's layout of a UIOrvek's elements: anchored position, font size
// (0 for an element without text) and size delta of each, in element order.

#include <vector>

#include <glm/vec2.hpp>

#include "ui/layout/lang_enum.h"

namespace qv::game {

// One element as the layout file holds it.
struct itemData {
    glm::vec2 v2{0};
    int fontSize = 0;
    glm::vec2 deltaSize{0};
    friend bool operator==(const itemData&, const itemData&) = default;
};

struct UIAdjust {
    LangEnum type = LangEnum::English;
    std::vector<glm::vec2> trans;
    std::vector<int> sizeFont;
    std::vector<glm::vec2> delta;

    void Init(int langInt, const std::vector<itemData>& itemDatas);
};

}  // namespace qv::game
