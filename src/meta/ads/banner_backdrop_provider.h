#pragma once

namespace qv::game {

// Registers the banner's backdrop window as the BannerBackdrop that the ad
// networks show and hide; the game's start-up calls this once.
void ProvideBannerBackdrop();

}  // namespace qv::game
