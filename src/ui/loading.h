#pragma once
// The game's facade for the loading screen (GlobalFunc) and for the touch
// lock around window animations with its blocking overlay (Global).

namespace qv::game {

namespace GlobalFunc {
// true: shows the loading screen (opening it when needed); false: hides it
// when it is open.
void ShowLoading(bool show);
// The tip page the next loading screen shows.
int& loadingTipsIndex();
}  // namespace GlobalFunc

namespace Global {
// false: switches the UI's touch handling off (remembering it); true: on again.
void SetTouchEventEnable(bool active);
void ShowLoadingStart(bool showBg);
void ShowLoadingEnd();
}  // namespace Global

// Registers the loading screen as the window system's LoadingScreen
// (ui/loading_screen.h); the game's start-up calls this once.
void ProvideLoadingScreen();

}  // namespace qv::game
