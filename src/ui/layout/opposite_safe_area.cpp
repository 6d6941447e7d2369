/*
 * Reads the anchors of the canvas's safe area once at start and sets this object's anchors to undo
 * them.
 */
#include "ui/layout/opposite_safe_area.h"

#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"

namespace qv::game {

void OppositeSafeArea::onStart() {
    auto* sc = object().getComponentInParent<CanvasScaler>();
    if (!sc) return;
    RectTransform* a = nullptr;
    for (Object* child : sc->object().children())
        if (child->name() == "SafeArea") a = RectTransform::find(child);
    // The top anchor is a divisor below, so it must be above 0.
    if (!a || a->anchorMax().y <= 0) return;
    RectTransform& rt = RectTransform::of(object());
    // Anchors count in fractions of the parent. With a safe area from 0 to 0.8 of the height, the
    // top becomes 1 / 0.8 = 1.25, and 1.25 * 0.8 reaches 1, the screen's top.
    rt.setAnchors({0, -a->anchorMin().y}, {1, 1 / a->anchorMax().y});
}

std::unique_ptr<Component> OppositeSafeArea::clone() const {
    return std::make_unique<OppositeSafeArea>();
}

}  // namespace qv::game
