#pragma once
// The five-star rating row: tapping the child "star_<k>" rates k + 1 and
// shows that many filled marks.

#include <functional>
#include <vector>

#include "platform/canvas/pointer_event_data.h"
#include "platform/scene/object_id.h"
#include "ui/ui_item.h"

namespace qv::game {

class UIStarFive : public UIItem {
  public:
    static constexpr int kStars = 5;

    std::string PrefabName() const override { return "UIStarFive"; }

    std::function<void(int)> onClickCallback;

    void SetNum(int num);
    void OnClickStar(PointerEventData& eventData);
    int RateNum() const { return mRateNum; }
    // The rating a star's name gives: the number after the last "_", plus 1.
    static int rateOf(std::string_view starName);
    // Sets the int animation parameter "Play" of the object's animator.
    static void AnimPlay(Object* go, int state);

  protected:
    bool Initialize() override;

  private:
    std::vector<ObjectId> mStarList;  // the filled marks
    int mRateNum = 0;
};

}  // namespace qv::game
