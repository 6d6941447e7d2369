#pragma once
// Reads the layout sizes of a rectangle from the providers on its object, as
// the layout groups and the content-size fitter see them.

#include "platform/canvas/rect_transform.h"

namespace qv {

namespace layout {

float minSize(const RectTransform& rect, int axis);
// Never below the minimum size.
float preferredSize(const RectTransform& rect, int axis);
float flexibleSize(const RectTransform& rect, int axis);

inline float minWidth(const RectTransform& r) {
    return minSize(r, 0);
}
inline float minHeight(const RectTransform& r) {
    return minSize(r, 1);
}
inline float preferredWidth(const RectTransform& r) {
    return preferredSize(r, 0);
}
inline float preferredHeight(const RectTransform& r) {
    return preferredSize(r, 1);
}
inline float flexibleWidth(const RectTransform& r) {
    return flexibleSize(r, 0);
}
inline float flexibleHeight(const RectTransform& r) {
    return flexibleSize(r, 1);
}

}  // namespace layout

}  // namespace qv
