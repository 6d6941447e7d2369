#pragma once
// What shows the player's weapon: the runner on the screen and the windows
// under the UI root. The saved account tells it when the player picks another
// weapon; the game's start-up registers it (core/provided.h).

namespace qv::game {

class EquippedWeaponView {
  public:
    static constexpr const char* kName = "EquippedWeaponView";
    virtual ~EquippedWeaponView() = default;
    // The player chose the weapon `weaponId` (a WeaponData id).
    virtual void ShowWeapon(int weaponId) = 0;
};

}  // namespace qv::game
