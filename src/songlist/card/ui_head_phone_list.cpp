/*
 * Lights a row of headphone marks up to a count, finding the marks on first use and keeping them
 * as object ids.
 */
#include "songlist/card/ui_head_phone_list.h"

#include "core/game_context.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

void setActive(ObjectId id, bool on) {
    if (Object* o = GameContext::current().world().get(id)) o->setActive(on);
}

ObjectId idOf(Object* o) {
    return o ? o->id() : ObjectId{};
}

}  // namespace

bool UIheadPhoneList::Initialize() {
    HeadPhones = idOf(Control("headPhones"));
    return UIItem::Initialize();
}

// A count of 2 lights marks 0 and 1 and dims mark 2; counts above kMarks light all three.
void UIheadPhoneList::SetNum(int count) {
    if (count <= 0) return;
    if (!headphoneListInit) {
        for (int i = 0; i < kMarks; ++i) {
            Object* mark = Control("HeadPhone_" + std::to_string(i));
            // A missing mark still adds an empty id, which keeps both lists aligned by index.
            mHeadPhoneListOn.push_back(idOf(mark ? Control("headPhoneOn", mark) : nullptr));
            mHeadPhoneListOff.push_back(idOf(mark ? Control("headPhoneOff", mark) : nullptr));
        }
        headphoneListInit = true;
    }
    setActive(HeadPhones, true);
    SetActive(true);
    for (std::size_t i = 0; i < mHeadPhoneListOn.size(); ++i) {
        const bool lit = static_cast<int>(i) < count;
        setActive(mHeadPhoneListOn[i], lit);
        setActive(mHeadPhoneListOff[i], !lit);
    }
}

}  // namespace qv::game
