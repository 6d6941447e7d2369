#pragma once
// The headphone row of an imported device song's card: three marks, each with
// an "on" and an "off" look, lit up to the song's headphone count.

#include <string>
#include <vector>

#include "platform/scene/object_id.h"
#include "ui/ui_item.h"

namespace qv::game {

class UIheadPhoneList : public UIItem {
  public:
    static constexpr int kMarks = 3;

    UIheadPhoneList() = default;
    std::string PrefabName() const override { return "UIheadPhoneList"; }

    // Lights the first `count` marks and shows the row; 0 or less leaves the
    // row as it is.
    void SetNum(int count);

    std::vector<ObjectId> mHeadPhoneListOn, mHeadPhoneListOff;
    bool headphoneListInit = false;
    ObjectId HeadPhones;  // the row object "headPhones"

  protected:
    bool Initialize() override;
};

}  // namespace qv::game
