#pragma once

namespace qv::game {

// The results screen's components that its templates name.
void registerSettlementComponents();

}  // namespace qv::game
