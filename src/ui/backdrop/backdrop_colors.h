#pragma once
// The game's facade (GlobalFunc) for the dim backdrop's colours, which follow
// the colour theme, and for the seasonal "back to top" button of the UI root.

namespace qv::game::GlobalFunc {

// Starts a 1 s colour tween of the dim backdrop's gradient toward the current
// theme; the newest tween wins. page has no effect.
void ChangeBackground(int page = 0);
// The current theme's backdrop colours on the dim backdrop, at once.
void SetInitBackGround(int page = 0);
// Activates or deactivates the seasonal "back to top" button under the UI root.
void ChrisBowlView(bool turn);

}  // namespace qv::game::GlobalFunc
