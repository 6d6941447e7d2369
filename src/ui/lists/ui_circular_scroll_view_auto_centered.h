#pragma once
// A carousel that settles on one cell: when a drag ends it glides to the cell
// the fling was heading for (and once a row moved otherwise slows below
// minSpeed, to the nearest cell), enlarges that cell (1.2, growing from its
// bottom middle) and reports it once; it also glides to a cell on request and
// tells the cells which scene is selected.

#include <functional>
#include <vector>

#include "platform/scene/routine.h"
#include "ui/lists/circular_scroll_view.h"

namespace qv::game {

class UICircularScrollViewAutoCentered : public CircularScrollView {
  public:
    float m_SlideSpeed = 15;  // fraction of the way per second of the glide
    float minSpeed = 50;      // units a second below which the row settles
    // Raised once per settling with the cell's object and its index from 1.
    std::function<void(Object&, int)> autoCenteredFunc;
    std::function<void(int)> BeginDragBehavior;

    void SetIndex(int index);
    void SetSelectedFlag(int index);
    void SetBeginDragBehavior();
    void SetAutoCenteredFunc(std::function<void(Object&, int)> func) {
        autoCenteredFunc = std::move(func);
    }
    void ShowList(int num) override;

    int TargetIndex() const { return targetIndex; }
    bool AutoCentered() const { return autoCentered; }
    bool LerpOver() const { return lerpOver; }
    const std::vector<float>& PageValues() const { return m_ListPageValue; }
    int MinPosIndex() const { return minPosIndex; }
    int MaxPosIndex() const { return maxPosIndex; }

    void onStep() override;

  protected:
    void beginDrag(PointerEventData& e) override;
    void endDrag(PointerEventData& e) override;

  private:
    Routine setIndexNextFrame(int index);
    void updateWrap();
    void enlarge(int i);
    void restore(int i);
    int nearestPage(float x) const;
    // How far a row released with the scroll's speed would coast on (units).
    float coastDistance(const ScrollRect& s) const;

    bool m_IsDrag = false;
    bool mNeedCalculateAutoCentered = false;
    std::vector<float> m_ListPageValue;
    int targetIndex = 0;
    bool autoCentered = false;
    int minPosIndex = 0, maxPosIndex = 0;
    bool lerpOver = false;
};

}  // namespace qv::game
