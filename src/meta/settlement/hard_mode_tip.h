#pragma once
// The game's facade (GlobalFunc) for leaving the results toward the song
// library.

namespace qv::game::GlobalFunc {

// Fades the results window out when it is open.
void TryPopHardModeTip(int songId, bool isTry);

}  // namespace qv::game::GlobalFunc
