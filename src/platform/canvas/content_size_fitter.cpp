/*
 * Registers with the layout system while enabled, so that a changed fit mode is noticed by
 * polling, and writes the measured size into the object's rectangle one axis at a time.
 */
#include "platform/canvas/content_size_fitter.h"

#include "platform/canvas/layout_system.h"
#include "platform/canvas/layout_utility.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

void ContentSizeFitter::onCreate() {
    RectTransform::of(object());
}

void ContentSizeFitter::onEnable() {
    world().service<LayoutSystem>().addWatch(*this, *this);
    setDirty();
}

void ContentSizeFitter::onDisable() {
    world().service<LayoutSystem>().removeWatch(*this);
    if (!object().destroyed()) setDirty();
}

void ContentSizeFitter::setDirty() {
    world().service<LayoutSystem>().markLayoutForRebuild(RectTransform::of(object()));
}

// The fit modes are plain public fields, so changes are found by comparing with the last poll.
// last_ starts Unconstrained, so any other mode counts as a change on the first poll.
bool ContentSizeFitter::pollLayoutChange() {
    bool changed = last_[0] != horizontalFit || last_[1] != verticalFit;
    last_[0] = horizontalFit;
    last_[1] = verticalFit;
    return changed;
}

void ContentSizeFitter::fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // Leaves this axis as it is, so the size set by hand or by a parent stays.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = RectTransform::of(object());
    float size =
        mode == FitMode::MinSize ? layout::minSize(rt, axis) : layout::preferredSize(rt, axis);
    rt.setSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

std::unique_ptr<Component> ContentSizeFitter::clone() const {
    auto c = std::make_unique<ContentSizeFitter>();
    c->horizontalFit = horizontalFit;
    c->verticalFit = verticalFit;
    return c;
}

}  // namespace qv
