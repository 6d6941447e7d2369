#pragma once
// A scroll view that records its pages (the rectangles of its content's
// children) on its first frame, then behaves as a plain scroll view.

#include <vector>

#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class QuolmScrollRect : public ScrollRect {
  public:
    std::vector<Ref<RectTransform>> Pages;

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
