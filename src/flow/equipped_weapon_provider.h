#pragma once

namespace qv::game {

// Registers the runner and the UI root as the view of the chosen weapon
// (EquippedWeaponView); the game's start-up calls this once.
void ProvideEquippedWeaponView();

}  // namespace qv::game
