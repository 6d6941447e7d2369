#pragma once

namespace qv::game {

// Makes the shop's components (its weapon cards and its bottom-menu tab)
// known to templates.
void registerShopComponents();

}  // namespace qv::game
