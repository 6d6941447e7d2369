#pragma once
// Lays its children out left to right.

#include "platform/canvas/box_layout_group.h"

namespace qv {

class HorizontalLayoutGroup : public BoxLayoutGroup {
  public:
    HorizontalLayoutGroup() : BoxLayoutGroup(false) {}
};

}  // namespace qv
