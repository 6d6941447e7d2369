#pragma once
// The rank row of a song card: stars, crowns, cups or CDs, one kind at a
// time (CDs first, then cups, crowns, stars). The template holds four groups
// "Stars", "Crowns", "Cups" and "CDs"; each child of "Stars" is a star mark,
// each child of the other groups a slot with an "On" and an "Off" mark.

#include <vector>

#include "platform/scene/object_id.h"
#include "ui/ui_mono_item.h"

namespace qv::game {

class UIStarList : public UIMonoItem {
  public:
    std::string PrefabName() const override { return "UIStarList"; }

    void SetNum(int crownNum, int starNum, int cupNum, int CDNum);

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void showKind(ObjectId group, const std::vector<ObjectId>& on, const std::vector<ObjectId>& off,
                  int num);
    void setActive(ObjectId id, bool active) const;

    std::vector<ObjectId> mStarList, mCrownListOn, mCrownListOff, mCupListOn, mCupListOff,
        mCDListOn, mCDListOff;
    ObjectId Stars, Crowns, Cups, CDs;
};

}  // namespace qv::game
