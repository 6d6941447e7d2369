#include "platform/canvas/ui_direction.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/layout_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"

namespace qv {

void UiDirection::setRightToLeft(bool on) {
    if (on == rightToLeft_) return;
    rightToLeft_ = on;
    // Every rectangle hangs under a canvas; marking a root marks all below it.
    for (Canvas* canvas : world_->service<LayoutSystem>().canvases())
        RectTransform::of(canvas->object()).markDirty();
}

}  // namespace qv
