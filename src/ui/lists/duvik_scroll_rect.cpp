/*
 * Pages through the children of the viewport, each page placed a page width from the next and
 * moved on its own. onStart collects the pages; tab changes and drag ends both go through
 * GoToPage, which sets curIndex, the active content and the tab strip together. A drag chooses its
 * axis on the first event, and onEndDrag decides by the distance moved whether to turn the page.
 * VpagePass keeps the tab change that GoToPage itself causes from starting a second turn.
 */
#include "ui/lists/duvik_scroll_rect.h"

#include <cmath>

#include "platform/anim/tweens.h"
#include "platform/scene/world.h"
#include "ui/layout/transform_extensions.h"
#include "ui/lists/ui_shop_tab_menus.h"

namespace qv::game {

RectTransform* DuvikScrollRect::page(int i) const {
    if (i < 0 || i >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(i)].get();
}

void DuvikScrollRect::onStart() {
    if (tabMenu) {
        // The tab strip is shared and may outlive the pager, so the callback tests a Ref instead
        // of holding a bare pointer.
        Ref<DuvikScrollRect> self(this);
        tabMenu->addToggleChange([self](int index, Toggle&) {
            if (self) self->tabChanged(index);
        });
    }
    pages.clear();
    RectTransform& view = viewRect();
    const auto& children = view.object().children();
    // Starts at 1: the viewport's first child is not a page.
    for (std::size_t i = 1; i < children.size(); ++i)
        pages.push_back(&RectTransform::of(*children[i]));
    curIndex = 0;
    if (RectTransform* first = page(0)) content = first;
    viewPortHeight = view.rect().size.y;
}

void DuvikScrollRect::tabChanged(int index) {
    if (VpagePass) {
        VpagePass = false;
        return;
    }
    GoToPage(index, false);
}

void DuvikScrollRect::GoToPage(int index, bool atOnce) {
    if (!page(index)) return;
    curIndex = index;
    content = page(index);
    for (int j = 0; j < static_cast<int>(pages.size()); ++j) {
        RectTransform* p = page(j);
        if (!p) continue;
        // Turning to page 1 of three puts the pages at -1080, 0 and 1080.
        float x = static_cast<float>(j - index) * kPageWidth;
        if (atOnce) {
            TransformExtensions::SetLocalX(p->transform(), x);
            TransformExtensions::SetLocalY(p->transform(), 0);
        } else {
            TransformExtensions::MoveToX(p->object(), x);
            // The target page keeps its vertical scroll while it slides in; the others go back to
            // their top.
            if (j != index) TransformExtensions::SetLocalY(p->transform(), 0);
        }
    }
    if (atOnce) VpagePass = true;
    if (tabMenu) tabMenu->SetToggle(index);
    // Cleared here too, in case the toggle raised no change event; otherwise the user's next tab
    // choice would be swallowed.
    VpagePass = false;
}

void DuvikScrollRect::onBeginDrag(PointerEventData& e) {
    islock = false;
    ScrollRect::onBeginDrag(e);
}

void DuvikScrollRect::onDrag(PointerEventData& e) {
    glm::vec2 d = e.delta;
    if (!islock) {
        // Equal movement on both axes counts as horizontal.
        Vert = std::abs(d.y) > std::abs(d.x);
        islock = true;
    }
    RectTransform* current = page(curIndex);
    if (!current) return;
    if (Vert) {
        TransformExtensions::SetLocalY(current->transform(),
                                       current->transform().localPosition().y + d.y);
        return;
    }
    bool first = curIndex == 0, last = curIndex + 1 >= static_cast<int>(pages.size());
    // The first page cannot be pulled right from its resting place, nor the last one left, but a
    // page already off its place can still be dragged back.
    if ((first && d.x > 0 && current->transform().localPosition().x >= 0) ||
        (last && d.x < 0 && current->transform().localPosition().x <= 0))
        return;
    for (auto& p : pages)
        if (RectTransform* rt = p.get()) TransformExtensions::TranslateX(rt->transform(), d.x);
}

void DuvikScrollRect::onEndDrag(PointerEventData& e) {
    islock = false;
    RectTransform* current = page(curIndex);
    if (!current) return;
    glm::vec3 p = current->transform().localPosition();
    float height = current->rect().size.y;
    bool hasPrev = curIndex > 0, hasNext = curIndex + 1 < static_cast<int>(pages.size());
    if (p.x > pagedelta && hasPrev) {
        GoToPage(curIndex - 1, false);
    } else if (p.x < -pagedelta && hasNext) {
        GoToPage(curIndex + 1, false);
    } else if (p.y < -pagedelta && hasPrev) {
        // The page was pulled down past its top by more than pagedelta.
        GoToPage(curIndex - 1, true);
    } else if (hasNext &&
               ((height < viewPortHeight && p.y > pagedelta) ||
                (height >= viewPortHeight && p.y + viewPortHeight - height > pagedelta))) {
        GoToPage(curIndex + 1, true);
    } else {
        // No threshold was passed, so the pages slide back to their columns.
        GoToPage(curIndex, false);
        ScrollRect::onEndDrag(e);
    }
}

std::unique_ptr<Component> DuvikScrollRect::clone() const {
    auto c = std::make_unique<DuvikScrollRect>();
    c->viewport = viewport;
    c->tabMenu = tabMenu;
    c->pagedelta = pagedelta;
    return c;
}

}  // namespace qv::game
