#pragma once

namespace qv::game {

// Registers SettlementWnd as the run's results screen (ResultsWindow); the
// game's start-up calls this once.
void ProvideResultsWindow();

}  // namespace qv::game
