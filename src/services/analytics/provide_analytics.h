#pragma once

namespace qv::game {

// Registers AnalyticHelper as the game's analytics (GameAnalytics) for the
// parts below the services; the game's start-up calls this once.
void ProvideGameAnalytics();

}  // namespace qv::game
