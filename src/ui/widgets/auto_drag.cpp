/*
 * Moves an object with the pointer and, when the drag ends, clamps it into a box reaching left and
 * down from its anchor.
 */
#include "ui/widgets/auto_drag.h"

#include "platform/canvas/canvas_coordinates.h"

namespace qv::game {

void AutoDrag::onStart() {
    m_rt = RectTransform::find(&object());
}

void AutoDrag::onBeginDrag(PointerEventData&) {
    isDraging = true;
}

void AutoDrag::onDrag(PointerEventData& e) {
    RectTransform* rt = m_rt.get();
    glm::vec3 world;
    if (rt && screenPointToWorldPointInRectangle(*rt, e.position, world))
        transform().setPosition(world);
}

void AutoDrag::onEndDrag(PointerEventData&) {
    isDraging = false;
    SetPositionCorrcetly();
}

void AutoDrag::SetPositionCorrcetly() {
    RectTransform* bounds = MaxSizeTransform.get();
    if (!bounds) return;
    RectTransform& own = RectTransform::of(object());
    glm::vec2 s = selfSize ? selfSize->rect().size : glm::vec2(0);
    glm::vec2 box = bounds->rect().size;
    glm::vec2 p = own.anchoredPosition();
    // The position counts as the object's centre. With a box 1000 wide and a size of 100, x stays
    // within -950 to -50, so 20 becomes -50. For an object larger than the box, the later tests
    // against the far edges win.
    if (p.x + s.x / 2 > 0) p.x = -s.x / 2;
    if (p.y + s.y / 2 > 0) p.y = -s.y / 2;
    if (p.x - s.x / 2 < -box.x) p.x = s.x / 2 - box.x;
    if (p.y - s.y / 2 < -box.y) p.y = s.y / 2 - box.y;
    own.setAnchoredPosition(p);
}

std::unique_ptr<Component> AutoDrag::clone() const {
    auto c = std::make_unique<AutoDrag>();
    c->MaxSizeTransform = MaxSizeTransform;
    c->selfSize = selfSize;
    return c;
}

}  // namespace qv::game
