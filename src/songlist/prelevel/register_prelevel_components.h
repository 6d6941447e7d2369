#pragma once
// Makes the components of the weapon choice and the hard-mode invitation
// known to templates: ComWeapon, UIInsertItem, HardSongTipOpener.

namespace qv::game {

void registerPrelevelComponents();

}  // namespace qv::game
