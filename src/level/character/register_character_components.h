#pragma once
// Makes the runner's components known to templates.

namespace qv::game {

void registerCharacterComponents();

}  // namespace qv::game
