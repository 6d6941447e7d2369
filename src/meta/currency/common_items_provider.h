#pragma once

namespace qv::game {

// Registers the home screens' currency bar, main menu and language widget as
// the UI root's common items (CommonItemMaker); the game's start-up calls
// this once.
void ProvideCommonItems();

}  // namespace qv::game
