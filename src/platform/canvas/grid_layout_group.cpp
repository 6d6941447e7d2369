/*
 * Works out how many columns and rows of equal cells the children need, reports the space they
 * take, then sizes and places them. The horizontal steps belong before the vertical ones: a
 * flexible grid derives its row count from the width the group has by then. Nothing is carried
 * between the steps in members of this class; each counts the children again and reads the same
 * settings.
 */
#include "platform/canvas/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qv {

void GridLayoutGroup::appendSignature(std::vector<float>& out) const {
    LayoutGroup::appendSignature(out);
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, float(startCorner),
                           float(startAxis), float(constraint), float(constraintCount)});
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up, so 7 children in 3 rows need 3 columns. The 0.001 keeps an exact quotient
        // that comes out a hair too large from adding a column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / float(std::max(1, constraintCount)) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give a root of 3.16, so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(float(count))));
    }
    // Each column brings one spacing and the last needs none, hence the subtraction: 3 columns of
    // 100 with spacing 10 take 320 plus padding.
    setLayoutInputForAxis(
        padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
        padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / float(std::max(1, constraintCount)) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        float width = rectTransform().rect().size.x;
        // Adding one spacing to the width makes up for the gap the last column lacks. A width of
        // 320 without padding, cells of 100 and spacing 10 give 330 / 110, so 3 columns; the 0.001
        // keeps rounding from turning that into 2.
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / float(cellCountX)));
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    setLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::setLayoutHorizontal() {
    // Cells get their size in the horizontal pass and their places in the
    // vertical one, when the group's own height is known.
    for (RectTransform* child : rectChildren()) {
        // With both anchors on one point, the size delta is the cell's size itself, whatever the
        // group's size.
        child->setAnchors({0, 1}, {0, 1});
        child->setSizeDelta(cellSize);
    }
}

void GridLayoutGroup::setLayoutVertical() {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    glm::vec2 size = rectTransform().rect().size;
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell and spacing that add up to zero or less never fill the width, so the count is
        // unbounded; this also avoids dividing by zero.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (size.x - padding.horizontal() + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (size.y - padding.vertical() + spacing.y + 0.001f) /
                                           (cellSize.y + spacing.y))));
    }
    // Relies on the order of Corner: odd values are the right corners, and values from 2 up the
    // lower ones. LowerRight is 3, which gives 1 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    int countForClamp = std::max(1, count);
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The cells in use, not those that would fit: 5 children with room for 3 columns and 4
        // rows use 3 by 2. The block's size, and so its start offset, comes from these.
        actualX = std::clamp(cellCountX, 1, countForClamp);
        actualY =
            std::clamp(cellCountY, 1, static_cast<int>(std::ceil(count / float(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, countForClamp);
        actualX =
            std::clamp(cellCountX, 1, static_cast<int>(std::ceil(count / float(cellsPerMainAxis))));
    }
    actualX = std::max(1, actualX);
    actualY = std::max(1, actualY);
    glm::vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                       actualY * cellSize.y + (actualY - 1) * spacing.y);
    glm::vec2 start(startOffset(0, required.x), startOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == StartAxis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Counts from the opposite side of the used block. In a 3 by 2 block, child 3 falls on
        // column 0, row 1; from LowerRight it goes to column 2, row 0.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        setChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        setChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace qv
