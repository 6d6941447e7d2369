/*
 * Initialize binds a click handler to each star found and collects the ids of their filled marks.
 * A click reads the rating from the pressed object's name, lights the marks through SetNum and
 * then tells onClickCallback. SetNum called from outside changes the marks only, not RateNum().
 */
#include "ui/widgets/ui_star_five.h"

#include <charconv>
#include <string>

#include "platform/anim/animator.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "ui/event_trigger_listener.h"

namespace qv::game {

bool UIStarFive::Initialize() {
    if (!bInitialized) {
        mStarList.clear();
        for (int i = 0; i < kStars; ++i) {
            Object* star = Control("star_" + std::to_string(i));
            if (!star) continue;
            // The handler holds the item weakly, so it does not keep the item alive, and a click
            // after the item is gone does nothing.
            std::weak_ptr<UIItem> weak = weak_from_this();
            EventTriggerListener::Get(*star).onPointerClick = [weak](PointerEventData& e) {
                if (auto self = weak.lock()) static_cast<UIStarFive&>(*self).OnClickStar(e);
            };
            if (Object* mark = Control("star", star); mark && mark != star)
                mStarList.push_back(mark->id());
        }
        mRateNum = 0;
    }
    return UIItem::Initialize();
}

void UIStarFive::SetNum(int num) {
    Object* o = SelfObject();
    if (!o) return;
    // Marks 0 to num - 1 are shown: 3 lights the first three, 0 none.
    for (std::size_t k = 0; k < mStarList.size(); ++k)
        if (Object* mark = o->world().get(mStarList[k])) mark->setActive(static_cast<int>(k) < num);
}

// "star_3" gives 4. Without leading digits after the cut, n stays 0 and the rating is 1.
int UIStarFive::rateOf(std::string_view starName) {
    std::size_t cut = starName.rfind('_');
    std::string_view digits = cut == std::string_view::npos ? starName : starName.substr(cut + 1);
    int n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n + 1;
}

void UIStarFive::OnClickStar(PointerEventData& eventData) {
    Object* pressed = eventData.pressObject();
    if (!pressed) return;
    mRateNum = rateOf(pressed->name());
    SetNum(mRateNum);
    if (onClickCallback) onClickCallback(mRateNum);
}

void UIStarFive::AnimPlay(Object* go, int state) {
    if (!go) return;
    if (auto* animator = go->getComponent<Animator>()) animator->setInteger("Play", state);
}

}  // namespace qv::game
