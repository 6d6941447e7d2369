#pragma once
// Lays its children out top to bottom.

#include "platform/canvas/box_layout_group.h"

namespace qv {

class VerticalLayoutGroup : public BoxLayoutGroup {
  public:
    VerticalLayoutGroup() : BoxLayoutGroup(true) {}
};

}  // namespace qv
