#pragma once
// A row or column of children: the shared code of the horizontal and the
// vertical layout group. Children are sized between their minimum and
// preferred sizes by the space there is, and flexible children share what is
// left; with childControl off a child keeps its own size and is only placed.

#include "platform/canvas/layout_group.h"

namespace qv {

class BoxLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;  // canvas units between children
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

  protected:
    explicit BoxLayoutGroup(bool vertical) : vertical_(vertical) {}
    void appendSignature(std::vector<float>& out) const override;

  private:
    void calcAlongAxis(int axis);
    void setChildrenAlongAxis(int axis);
    void childSizes(const RectTransform& child, int axis, bool control, bool forceExpand,
                    float& min, float& preferred, float& flexible) const;

    bool vertical_;
};

}  // namespace qv
