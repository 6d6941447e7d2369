#include "ui/widgets/ui_star_list.h"

#include "platform/scene/world.h"

namespace qv::game {
namespace {

void slotsOf(Object* group, std::vector<ObjectId>& on, std::vector<ObjectId>& off) {
    on.clear();
    off.clear();
    if (!group) return;
    for (Object* slot : group->children()) {
        Object* o = slot->find("On");
        Object* f = slot->find("Off");
        on.push_back(o ? o->id() : ObjectId{});
        off.push_back(f ? f->id() : ObjectId{});
    }
}

}  // namespace

void UIStarList::onCreate() {
    Object* stars = object().find("Stars");
    Object* crowns = object().find("Crowns");
    Object* cups = object().find("Cups");
    Object* cds = object().find("CDs");
    Stars = stars ? stars->id() : ObjectId{};
    Crowns = crowns ? crowns->id() : ObjectId{};
    Cups = cups ? cups->id() : ObjectId{};
    CDs = cds ? cds->id() : ObjectId{};
    mStarList.clear();
    if (stars)
        for (Object* mark : stars->children()) mStarList.push_back(mark->id());
    slotsOf(crowns, mCrownListOn, mCrownListOff);
    slotsOf(cups, mCupListOn, mCupListOff);
    slotsOf(cds, mCDListOn, mCDListOff);
}

void UIStarList::setActive(ObjectId id, bool active) const {
    if (Object* o = world().get(id)) o->setActive(active);
}

void UIStarList::showKind(ObjectId group, const std::vector<ObjectId>& on,
                          const std::vector<ObjectId>& off, int num) {
    object().setActive(true);
    for (ObjectId g : {Stars, Crowns, Cups, CDs}) setActive(g, g == group);
    for (std::size_t k = 0; k < mStarList.size(); ++k) {
        bool lit = static_cast<int>(k) < num;
        if (k < on.size()) setActive(on[k], lit);
        if (k < off.size()) setActive(off[k], !lit);
    }
}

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
    return std::make_unique<UIStarList>();
}

}  // namespace qv::game
