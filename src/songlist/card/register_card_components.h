#pragma once

namespace qv::game {

// The song card's components, which the card template names.
void registerCardComponents();

}  // namespace qv::game
