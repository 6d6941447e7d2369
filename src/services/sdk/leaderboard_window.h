#pragma once
// The window that shows the local leaderboards. The local game services open
// it; the game's start-up registers it (core/provided.h), as the window lives
// above the services.

namespace qv::game {

class LeaderboardWindow {
  public:
    static constexpr const char* kName = "LeaderboardWindow";
    virtual ~LeaderboardWindow() = default;
    // Opens the window, or shows it again when it is open.
    virtual void Open() = 0;
};

}  // namespace qv::game
