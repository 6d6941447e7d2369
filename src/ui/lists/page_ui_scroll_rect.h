#pragma once
// One full-screen page of a pager (AllRootUIView): a scroll view that locks
// each drag gesture to one axis on its first event. A vertical gesture moves
// the page's content; a horizontal one drags the whole row of pages. The
// page's data is prepared lazily, when it or a neighbour becomes current.

#include <functional>
#include <vector>

#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class AllRootUIView;

class PageUIScrollRect : public ScrollRect {
  public:
    using PageInitData = std::function<void()>;

    Ref<AllRootUIView> allRootView;
    bool islock = false;
    bool Vert = false;

    void SetAllRoot(AllRootUIView* view);
    // The owner's data preparation; handlers combine.
    void addPageInitData(PageInitData fn) { pageInitData.push_back(std::move(fn)); }
    bool hasPageInitData() const { return !pageInitData.empty(); }
    void runPageInitData();

    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> clone() const override;

  protected:
    // A page never hands its gestures to the list above: it decides itself.
    bool shouldHandOver(const PointerEventData&) const override { return false; }

  private:
    std::vector<PageInitData> pageInitData;
};

}  // namespace qv::game
