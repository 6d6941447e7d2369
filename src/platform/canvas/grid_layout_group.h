#pragma once
// Lays its children out in cells of one size, filling rows (or columns) from
// a start corner; the number of columns or rows can be fixed.

#include <glm/vec2.hpp>

#include "platform/canvas/layout_group.h"

namespace qv {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100, 100};  // canvas units
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void calculateLayoutInputHorizontal() override;
    void calculateLayoutInputVertical() override;
    void setLayoutHorizontal() override;
    void setLayoutVertical() override;

  protected:
    void appendSignature(std::vector<float>& out) const override;
};

}  // namespace qv
