/*
 * Splits a list of per-element records into three parallel vectors, appending one entry per
 * element to each.
 */
#include "ui/layout/ui_adjust.h"

namespace qv::game {

void UIAdjust::Init(int langInt, const std::vector<itemData>& itemDatas) {
    type = static_cast<LangEnum>(langInt);
    for (const itemData& item : itemDatas) {
        trans.push_back(item.v2);
        sizeFont.push_back(item.fontSize);
        delta.push_back(item.deltaSize);
    }
}

}  // namespace qv::game
