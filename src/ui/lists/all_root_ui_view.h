#pragma once
// A row of full-screen pages that slides (0.2 s) or jumps to the page of the
// chosen tab, follows horizontal drags and snaps to a neighbour page once a
// drag moved more than PageScrollDelta past the current one. Page p sits at
// row offset -p x screenWidth.

#include <vector>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv::game {

class PageUIScrollRect;
class UITabMenus;

class AllRootUIView : public Component {
  public:
    std::vector<Ref<PageUIScrollRect>> Pages;
    float PageScrollDelta = 10;

    void SetDelegate(UITabMenus* tabmenu);
    void MoveToPage(int pageIndex);
    void JumpToPage(int pageIndex);
    void SetToPage(int page) { JumpToPage(page); }
    void DragMove(float delta);
    void DragOver();

    int CurIndex() const { return curIndex; }
    float ScreenWidth() const { return screenWidth; }

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void tabChosen(int index);
    void InitDataRound(int p);
    Routine initNextFrame(int p);
    RectTransform& allroot() const;

    Ref<UITabMenus> mTabMenu;
    float screenWidth = 1080;
    int curIndex = 0;
};

}  // namespace qv::game
