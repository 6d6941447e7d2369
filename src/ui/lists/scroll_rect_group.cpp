#include "ui/lists/scroll_rect_group.h"

#include "core/game_log.h"

namespace qv::game {

void ScrollRectGroup::onCreate() {
    currentSR = sr;
}

void ScrollRectGroup::onBeginDrag(PointerEventData& e) {
    GameLog::Error("start drag");
    if (ScrollRect* s = currentSR.get()) s->onBeginDrag(e);
}

void ScrollRectGroup::onEndDrag(PointerEventData& e) {
    GameLog::Error("end drag");
    if (ScrollRect* s = currentSR.get()) s->onEndDrag(e);
}

void ScrollRectGroup::onDrag(PointerEventData& e) {
    GameLog::Error("drag");
    ScrollRect* current = currentSR.get();
    ScrollRect* outer = sr.get();
    ScrollRect* inner = srchild.get();
    if (!current) return;
    current->onDrag(e);
    if (!outer || !inner) return;
    float dy = e.delta.y;
    if (dy < 0) {
        if (current == outer && inner->verticalNormalizedPosition() < 1) {
            handOver(*inner, e);
        } else if (current == inner && inner->verticalNormalizedPosition() >= 1) {
            inner->setVerticalNormalizedPosition(1);
            handOver(*outer, e);
        }
    } else {
        if (current == outer && outer->verticalNormalizedPosition() <= 0) {
            outer->setVerticalNormalizedPosition(0);
            handOver(*inner, e);
        } else if (current == inner && outer->verticalNormalizedPosition() > 0) {
            handOver(*outer, e);
        }
    }
}

void ScrollRectGroup::handOver(ScrollRect& to, PointerEventData& e) {
    if (ScrollRect* from = currentSR.get()) {
        from->onEndDrag(e);
        from->stopMovement();
    }
    currentSR = &to;
    to.onBeginDrag(e);
}

std::unique_ptr<Component> ScrollRectGroup::clone() const {
    auto c = std::make_unique<ScrollRectGroup>();
    c->sr = sr;
    c->srchild = srchild;
    return c;
}

}  // namespace qv::game
