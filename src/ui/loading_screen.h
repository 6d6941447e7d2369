#pragma once
// The loading screen as the window system knows it. The screen is one of the
// dialogs built on the window system; they register it at start-up
// (core/provided.h), and the UI root shows and hides it through this face.

namespace qv::game {

class LoadingScreen {
  public:
    static constexpr const char* kName = "LoadingScreen";
    virtual ~LoadingScreen() = default;
    // true: shows it, opening it when needed; false: hides it when it is open.
    virtual void Show(bool show) = 0;
};

}  // namespace qv::game
