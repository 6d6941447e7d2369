#pragma once
// The pre-level window (difficulty and weapon) as a video level's window
// sees it: it waits behind the video and comes back when the video fails.
// The window lives in the song list above, which registers its
// PreLevelWindow at start-up (core/provided.h).

namespace qv::game {

class PreLevelWindow {
  public:
    static constexpr const char* kName = "PreLevelWindow";
    virtual ~PreLevelWindow() = default;
    // The window is open and shown.
    virtual bool Shown() const = 0;
    // Shows the open window, or opens it.
    virtual void Show() = 0;
    // Closes it when it is open.
    virtual void Close() = 0;
    // Its back button, when it is open.
    virtual void Back() = 0;
};

}  // namespace qv::game
