/*
 * Sends one finger drag to whichever of two scroll views is current and, after each move, checks
 * whether the other should take over. A handover ends the gesture on one view and begins it on the
 * other with the same event. views() yields references, so assigning v.current changes the choice
 * that the next event reads.
 */
#include "ui/lists/nested_scroll_drag.h"

namespace qv::game {

void NestedScrollDrag::onCreate() {
    Views v = views();
    v.current = v.outer;
}

void NestedScrollDrag::onBeginDrag(PointerEventData& e) {
    trace("start drag");
    if (ScrollRect* s = views().current.get()) s->onBeginDrag(e);
}

void NestedScrollDrag::onEndDrag(PointerEventData& e) {
    trace("end drag");
    if (ScrollRect* s = views().current.get()) s->onEndDrag(e);
}

// Normalized positions: 1 is the top, 0 the bottom.
void NestedScrollDrag::onDrag(PointerEventData& e) {
    trace("drag");
    Views v = views();
    ScrollRect* current = v.current.get();
    ScrollRect* outer = v.outer.get();
    ScrollRect* inner = v.inner.get();
    if (!current) return;
    current->onDrag(e);
    if (!outer || !inner) return;
    if (e.delta.y < 0) {  // finger moving down
        if (current == outer && inner->verticalNormalizedPosition() < 1) {
            handOver(*inner, e);
        } else if (current == inner && inner->verticalNormalizedPosition() >= 1) {
            inner->setVerticalNormalizedPosition(1);
            handOver(*outer, e);
        }
    } else {
        if (current == outer && outer->verticalNormalizedPosition() <= 0) {
            // An overshoot such as -0.02 is set back to 0 before the inner view takes the drag.
            outer->setVerticalNormalizedPosition(0);
            handOver(*inner, e);
        } else if (current == inner && outer->verticalNormalizedPosition() > handBackAbove()) {
            handOver(*outer, e);
        }
    }
}

void NestedScrollDrag::handOver(ScrollRect& to, PointerEventData& e) {
    Views v = views();
    if (ScrollRect* from = v.current.get()) {
        from->onEndDrag(e);
        // Comes after onEndDrag, so inertia from the ended gesture cannot keep the old view
        // moving.
        from->stopMovement();
    }
    v.current = &to;
    to.onBeginDrag(e);
}

}  // namespace qv::game
