#include "ui/lists/scroller_switcher.h"

namespace qv::game {
namespace {

constexpr float kParentTopLimit = 0.01f;  // finger up: the inner view hands back above this

}  // namespace

void ScrollerSwitcher::onCreate() {
    _scroller = parent;
}

void ScrollerSwitcher::onBeginDrag(PointerEventData& e) {
    if (ScrollRect* s = _scroller.get()) s->onBeginDrag(e);
}

void ScrollerSwitcher::onEndDrag(PointerEventData& e) {
    if (ScrollRect* s = _scroller.get()) s->onEndDrag(e);
}

void ScrollerSwitcher::onDrag(PointerEventData& e) {
    ScrollRect* current = _scroller.get();
    ScrollRect* outer = parent.get();
    ScrollRect* inner = child.get();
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
        } else if (current == inner && outer->verticalNormalizedPosition() > kParentTopLimit) {
            handOver(*outer, e);
        }
    }
}

void ScrollerSwitcher::handOver(ScrollRect& to, PointerEventData& e) {
    if (ScrollRect* from = _scroller.get()) {
        from->onEndDrag(e);
        from->stopMovement();
    }
    _scroller = &to;
    to.onBeginDrag(e);
}

std::unique_ptr<Component> ScrollerSwitcher::clone() const {
    auto c = std::make_unique<ScrollerSwitcher>();
    c->parent = parent;
    c->child = child;
    return c;
}

}  // namespace qv::game
