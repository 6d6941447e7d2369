#pragma once

namespace qv::game {

// Registers the ad windows with the services that show them: the wait
// before a rewarded ad (AdWaitWindow) and the house ad card and banner
// (HouseAds); the game's start-up calls this once.
void ProvideAdWindows();

}  // namespace qv::game
