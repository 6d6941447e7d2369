#pragma once

namespace qv::game {

// Registers RateUsWnd as the library's rating window (RateUsWindow); the
// game's start-up calls this once.
void ProvideRateUsWindow();

}  // namespace qv::game
