/*
 * Shows a newly chosen weapon in the running game. Code that knows only EquippedWeaponView calls
 * ShowWeapon, which updates the runner directly and then tells the UI by message. The two steps
 * are independent, so either one works when the other's target is absent.
 */
#include "flow/equipped_weapon_provider.h"

#include <memory>

#include "core/messages.h"
#include "core/provided.h"
#include "data/equipped_weapon_view.h"
#include "data/weapon_data.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "platform/scene/object.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

class RunnerAndRootWeaponView : public EquippedWeaponView {
  public:
    void ShowWeapon(int weaponId) override {
        // A runner on the screen (the level behind the results) carries the
        // new weapon at once.
        if (Player* player = UnitManager::Instance().GetPlayer())
            if (UnitInfo* info = player->GetUnitInfo())
                info->SetWeapons(WeaponDataManager::Instance().GetItem(weaponId));
        // A missing or inactive UI root gets no message, and nothing is stored to send it later.
        UIRoot* root = UIRoot::Instance();
        if (root && root->isActiveAndEnabled())
            GlobalFunc::SendMessage(&root->object(), kFilterLevel, EMessageType::EquipWeapon,
                                    weaponId);
    }
};

}  // namespace

void ProvideEquippedWeaponView() {
    provide<EquippedWeaponView>(std::make_shared<RunnerAndRootWeaponView>());
}

}  // namespace qv::game
