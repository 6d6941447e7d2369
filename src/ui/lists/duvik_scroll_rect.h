#pragma once
// A self-contained pager of 1080-unit pages driven by the shop's tab strip,
// which its owner hands it before its first frame: each gesture
// locks to one axis on its first event; a vertical one scrolls the current
// page, a horizontal one moves every page and, past pagedelta, turns to the
// neighbour page. A vertical pass past a page's end turns at once as well.

#include <memory>
#include <vector>

#include "platform/canvas/scroll_rect.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class UIShopTabMenus;

class DuvikScrollRect : public ScrollRect {
  public:
    static constexpr float kPageWidth = 1080;  // units
    static constexpr float kSlideSeconds = 0.2f;

    std::vector<Ref<RectTransform>> pages;
    std::shared_ptr<UIShopTabMenus> tabMenu;
    float pagedelta = 280;

    int CurPage() const { return curIndex; }
    void GoToPage(int index, bool atOnce);

    void onStart() override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    std::unique_ptr<Component> clone() const override;

  protected:
    bool shouldHandOver(const PointerEventData&) const override { return false; }

  private:
    void tabChanged(int index);
    RectTransform* page(int i) const;

    int curIndex = 0;
    bool islock = false;
    bool Vert = false;
    float viewPortHeight = 0;
    bool VpagePass = false;
};

}  // namespace qv::game
