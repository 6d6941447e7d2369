#pragma once
// The rank row of a song card: stars, crowns, cups or CDs, one kind at a
// time (CDs first, then cups, crowns, stars). The template names the four
// groups and every mark: the star marks, and an "on" and an "off" mark per
// slot of the other kinds.

#include <vector>

#include "platform/scene/object_id.h"
#include "ui/ui_mono_item.h"

namespace qv::game {

class UIStarList : public UIMonoItem {
  public:
    std::string PrefabName() const override { return "UIStarList"; }

    void SetNum(int crownNum, int starNum, int cupNum, int CDNum);

    std::unique_ptr<Component> clone() const override;

    // Set by the template; the on and off lists hold at least as many marks
    // as mStarList.
    std::vector<ObjectId> mStarList, mCrownListOn, mCrownListOff, mCupListOn, mCupListOff,
        mCDListOn, mCDListOff;
    ObjectId Stars, Crowns, Cups, CDs;

  private:
    void showKind(ObjectId group, const std::vector<ObjectId>& on, const std::vector<ObjectId>& off,
                  int num);
    void setActive(ObjectId id, bool active) const;
};

}  // namespace qv::game
