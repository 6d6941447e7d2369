/*
 * SetNum picks the one kind to show and switches the other groups off. Crowns, cups and CDs go
 * through showKind, which lights "on" marks and fills the remaining slots with "off" marks; stars
 * have no "off" marks and are handled in place.
 */
#include "ui/widgets/ui_star_list.h"

#include "platform/scene/world.h"

namespace qv::game {
void UIStarList::setActive(ObjectId id, bool active) const {
    if (Object* o = world().get(id)) o->setActive(active);
}

void UIStarList::showKind(ObjectId group, const std::vector<ObjectId>& on,
                          const std::vector<ObjectId>& off, int num) {
    object().setActive(true);
    for (ObjectId g : {Stars, Crowns, Cups, CDs}) setActive(g, g == group);
    // The length of mStarList is the slot count for all kinds. With 5 slots and num 2, slots 0 and
    // 1 show their "on" mark and slots 2 to 4 their "off" mark.
    for (std::size_t k = 0; k < mStarList.size(); ++k) {
        bool lit = static_cast<int>(k) < num;
        if (k < on.size()) setActive(on[k], lit);
        if (k < off.size()) setActive(off[k], !lit);
    }
}

// The first positive count in this order wins: 3 crowns and 5 stars show three crowns. With no
// positive count the whole row is hidden.
void UIStarList::SetNum(int crownNum, int starNum, int cupNum, int CDNum) {
    if (CDNum > 0) {
        showKind(CDs, mCDListOn, mCDListOff, CDNum);
    } else if (cupNum > 0) {
        showKind(Cups, mCupListOn, mCupListOff, cupNum);
    } else if (crownNum > 0) {
        showKind(Crowns, mCrownListOn, mCrownListOff, crownNum);
    } else if (starNum > 0) {
        object().setActive(true);
        for (ObjectId g : {Stars, Crowns, Cups, CDs}) setActive(g, g == Stars);
        for (std::size_t k = 0; k < mStarList.size(); ++k)
            setActive(mStarList[k], static_cast<int>(k) < starNum);
    } else {
        object().setActive(false);
    }
}

std::unique_ptr<Component> UIStarList::clone() const {
    auto c = std::make_unique<UIStarList>();
    c->mStarList = mStarList;
    c->mCrownListOn = mCrownListOn;
    c->mCrownListOff = mCrownListOff;
    c->mCupListOn = mCupListOn;
    c->mCupListOff = mCupListOff;
    c->mCDListOn = mCDListOn;
    c->mCDListOff = mCDListOff;
    c->Stars = Stars;
    c->Crowns = Crowns;
    c->Cups = Cups;
    c->CDs = CDs;
    return c;
}

}  // namespace qv::game
