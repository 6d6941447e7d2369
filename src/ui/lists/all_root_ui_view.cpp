/*
 * Slides a row of pages by moving its own object along x, with curIndex naming the page it rests
 * on. Tab changes arrive through tabChosen, drags through DragMove and DragOver; both end in
 * MoveToPage or JumpToPage, which also start the data loading of the page and its neighbours.
 * onCreate fixes the page width that the offsets are computed from, so it must run before the row
 * is moved.
 */
#include "ui/lists/all_root_ui_view.h"

#include <cmath>

#include "platform/canvas/canvas_scaler.h"
#include "ui/layout/transform_extensions.h"
#include "ui/lists/page_ui_scroll_rect.h"
#include "ui/lists/ui_tab_menus.h"

namespace qv::game {

RectTransform& AllRootUIView::allroot() const {
    return RectTransform::of(object());
}

void AllRootUIView::onCreate() {
    if (auto* scaler = object().getComponentInParent<CanvasScaler>())
        if (auto* rt = RectTransform::find(&scaler->object())) screenWidth = rt->rect().size.x;
    // A canvas without a usable width would put every page at offset 0, so a fixed width takes
    // over.
    if (screenWidth <= 0) screenWidth = 1080;
    for (Object* child : object().children()) {
        RectTransform& rt = RectTransform::of(*child);
        rt.setSizeWithCurrentAnchors(Axis::Horizontal, screenWidth);
    }
    for (auto& page : Pages)
        if (PageUIScrollRect* p = page.get()) p->SetAllRoot(this);
}

void AllRootUIView::SetDelegate(UITabMenus* tabmenu) {
    mTabMenu = tabmenu;
    if (tabmenu) tabmenu->addToggleChange([this](int index, Toggle&) { tabChosen(index); });
}

// Neighbouring tabs slide, farther ones jump. From page 0, tab 1 slides and tab 2 jumps.
void AllRootUIView::tabChosen(int index) {
    if (std::abs(index - curIndex) <= 1)
        MoveToPage(index);
    else
        JumpToPage(index);
}

void AllRootUIView::MoveToPage(int pageIndex) {
    InitDataRound(pageIndex);
    TransformExtensions::MoveToX(object(), -static_cast<float>(pageIndex) * screenWidth);
    curIndex = pageIndex;
}

void AllRootUIView::JumpToPage(int pageIndex) {
    InitDataRound(pageIndex);
    TransformExtensions::SetLocalX(object().transform(),
                                   -static_cast<float>(pageIndex) * screenWidth);
    curIndex = pageIndex;
}

void AllRootUIView::InitDataRound(int p) {
    int count = static_cast<int>(Pages.size());
    if (p >= 0 && p < count)
        if (PageUIScrollRect* page = Pages[static_cast<std::size_t>(p)].get())
            page->runPageInitData();
    // The page itself is initialized at once, its neighbours one frame later by routines, which
    // are started only while this component is active.
    if (!isActiveAndEnabled()) return;
    if (p - 1 >= 0 && p - 1 < count) startRoutine(*this, initNextFrame(p - 1));
    if (p + 1 >= 0 && p + 1 < count) startRoutine(*this, initNextFrame(p + 1));
}

Routine AllRootUIView::initNextFrame(int p) {
    co_await nextFrame();
    // The range is tested again because Pages may have changed during the frame waited.
    if (p >= 0 && p < static_cast<int>(Pages.size()))
        if (PageUIScrollRect* page = Pages[static_cast<std::size_t>(p)].get())
            page->runPageInitData();
}

void AllRootUIView::DragMove(float delta) {
    float x = object().transform().localPosition().x + delta;
    // With three pages of 1080 the row may stand between -2160 and 0; a move that would leave this
    // range is dropped whole, not cut short.
    float lowest = -screenWidth * static_cast<float>(std::max<std::size_t>(Pages.size(), 1) - 1);
    if (x > 0 || x < lowest) return;
    TransformExtensions::SetLocalX(object().transform(), x);
}

void AllRootUIView::DragOver() {
    // The offset is how far the row stands from its resting place. On page 1 at width 1080 and x =
    // -1100 it is -20, past a PageScrollDelta of 10, so page 2 comes next.
    float offset =
        object().transform().localPosition().x + static_cast<float>(curIndex) * screenWidth;
    int next = curIndex;
    if (offset > PageScrollDelta)
        next = curIndex - 1;
    else if (offset < -PageScrollDelta)
        next = curIndex + 1;
    next = std::clamp(next, 0, std::max(0, static_cast<int>(Pages.size()) - 1));
    if (next != curIndex) {
        // Set before the toggle changes, so tabChosen sees a distance of 0 and slides.
        curIndex = next;
        UITabMenus* tabs = mTabMenu.get();
        Toggle* toggle = tabs ? tabs->GetToggle(next) : nullptr;
        if (toggle && !toggle->isOn()) {
            toggle->setIsOn(true);  // its change event slides the row there
            return;
        }
    }
    // Reached when the page stays the same, or when no toggle had to change: the row slides to its
    // resting place from here.
    MoveToPage(curIndex);
}

std::unique_ptr<Component> AllRootUIView::clone() const {
    auto c = std::make_unique<AllRootUIView>();
    c->Pages = Pages;
    c->PageScrollDelta = PageScrollDelta;
    return c;
}

}  // namespace qv::game
