/*
 * Decides on a gesture's first drag event whether it moves this page's content or the whole row,
 * and keeps that choice until release. Drag events bypass the base class, while begin and end
 * still reach it.
 */
#include "ui/lists/page_ui_scroll_rect.h"

#include <cmath>

#include "ui/lists/all_root_ui_view.h"

namespace qv::game {

void PageUIScrollRect::SetAllRoot(AllRootUIView* view) {
    allRootView = view;
}

void PageUIScrollRect::runPageInitData() {
    // Iterates over a copy, so a handler may add another meanwhile; the new one waits for the next
    // call.
    auto handlers = pageInitData;
    for (auto& h : handlers)
        if (h) h();
}

void PageUIScrollRect::onBeginDrag(PointerEventData& e) {
    islock = false;
    ScrollRect::onBeginDrag(e);
}

void PageUIScrollRect::onDrag(PointerEventData& e) {
    glm::vec2 d = e.delta;
    if (!islock) {
        // A first delta of (3, -4) locks to vertical; a tie such as (4, 4) counts as horizontal.
        Vert = std::abs(d.y) > std::abs(d.x);
        islock = true;
    }
    if (Vert) {
        if (RectTransform* c = content.get()) {
            glm::vec3 p = c->object().transform().localPosition();
            p.y += d.y;
            c->object().transform().setLocalPosition(p);
        }
    } else if (AllRootUIView* row = allRootView.get()) {
        row->DragMove(d.x);
    }
}

void PageUIScrollRect::onEndDrag(PointerEventData& e) {
    islock = false;
    if (Vert) {
        ScrollRect::onEndDrag(e);
    } else {
        ScrollRect::onEndDrag(e);
        stopMovement();
        if (AllRootUIView* row = allRootView.get()) row->DragOver();
    }
}

std::unique_ptr<Component> PageUIScrollRect::clone() const {
    auto c = std::make_unique<PageUIScrollRect>();
    c->content = content;
    c->viewport = viewport;
    c->horizontal = horizontal;
    c->vertical = vertical;
    c->movementType = movementType;
    c->elasticity = elasticity;
    c->inertia = inertia;
    c->decelerationRate = decelerationRate;
    c->scrollSensitivity = scrollSensitivity;
    // pageInitData is not copied, so the clone has no handlers until some are added to it.
    c->allRootView = allRootView;
    return c;
}

}  // namespace qv::game
