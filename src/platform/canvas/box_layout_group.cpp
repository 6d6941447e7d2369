/*
 * Sums up the children's minimum, preferred and flexible sizes along an axis, then places them
 * along it, for rows and columns alike. Both passes take the axis as 0 for horizontal and 1 for
 * vertical, and compare it with vertical_ to choose between adding children up and overlaying
 * them. The placing pass reads the totals back through minWidth() and its siblings, so the
 * calculate call of an axis has to come before its set call. childSizes() serves both passes,
 * which keeps the totals and the placed cells in agreement.
 */
#include "platform/canvas/box_layout_group.h"

#include <algorithm>

#include "platform/canvas/layout_utility.h"

namespace qv {

void BoxLayoutGroup::appendSignature(std::vector<float>& out) const {
    LayoutGroup::appendSignature(out);
    out.insert(out.end(), {spacing, float(childControlWidth), float(childControlHeight),
                           float(childForceExpandWidth), float(childForceExpandHeight),
                           float(reverseArrangement)});
}

void BoxLayoutGroup::calculateLayoutInputHorizontal() {
    LayoutGroup::calculateLayoutInputHorizontal();
    calcAlongAxis(0);
}

void BoxLayoutGroup::calculateLayoutInputVertical() {
    calcAlongAxis(1);
}

void BoxLayoutGroup::setLayoutHorizontal() {
    setChildrenAlongAxis(0);
}

void BoxLayoutGroup::setLayoutVertical() {
    setChildrenAlongAxis(1);
}

void BoxLayoutGroup::childSizes(const RectTransform& child, int axis, bool control,
                                bool forceExpand, float& min, float& preferred,
                                float& flexible) const {
    // An uncontrolled child reports its present size as both minimum and preferred, so shrinking
    // the group never shrinks its cell.
    if (!control) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = layout::minSize(child, axis);
        preferred = layout::preferredSize(child, axis);
        flexible = layout::flexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell grows while the child keeps its size and is
    // aligned inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void BoxLayoutGroup::calcAlongAxis(int axis) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True on the cross axis: axis 0 of a column or axis 1 of a row. There the largest child
    // decides the totals; on the main axis the children add up.
    bool alongOtherAxis = vertical_ != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        childSizes(*child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after each child, one more than there are gaps. Three children of 10
    // with spacing 4 add up to 42, and 38 remains.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    setLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void BoxLayoutGroup::setChildrenAlongAxis(int axis) {
    float size = rectTransform().rect().size[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = alignmentOnAxis(axis);
    bool alongOtherAxis = vertical_ != (axis == 1);
    // A copy, because the reversal below must not change the order that other passes see.
    std::vector<RectTransform*> children = rectChildren();
    // Laid out left to right: a right-to-left UI mirrors the placed row, so
    // it reads from the right.
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            childSizes(*child, axis, control, expand, min, preferred, flexible);
            // A flexible child may fill the inner space, another stops at its preferred size: with
            // inner 100, minimum 20 and preferred 60, the cell is 100 or 60.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                setChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float totalMinSize = axis == 0 ? minWidth() : minHeight();
    float totalPreferredSize = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexibleSize = axis == 0 ? flexibleWidth() : flexibleHeight();
    // Space beyond the preferred total goes to flexible children by weight: size 200, preferred
    // 150 and total flexible 2 give 25 per unit. Without flexible children the row keeps its
    // preferred size and is aligned as a block.
    float surplus = size - totalPreferredSize;
    if (surplus > 0) {
        if (totalFlexibleSize == 0)
            pos = startOffset(
                axis, totalPreferredSize - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (totalFlexibleSize > 0)
            itemFlexibleMultiplier = surplus / totalFlexibleSize;
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise, with totals 100 and 150 and size 120, the
    // factor is 0.4, so a child of 40 to 60 gets 48.
    if (totalMinSize != totalPreferredSize)
        minMaxLerp =
            std::clamp((size - totalMinSize) / (totalPreferredSize - totalMinSize), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        childSizes(*child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (control) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            setChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child still takes
        // up its whole share.
        pos += childSize + spacing;
    }
}

}  // namespace qv
