#pragma once
// The seasonal event as the saved snowflake count sees it: whether the event
// runs (a remote date) and the leaderboard a new count goes to. The services
// register it at start-up (core/provided.h).

namespace qv::game {

class SeasonBoard {
  public:
    static constexpr const char* kName = "SeasonBoard";
    virtual ~SeasonBoard() = default;
    // The seasonal event has not ended yet.
    virtual bool DuringSeason() const = 0;
    // Reports the player's snowflake count to the season's leaderboard.
    virtual void ReportSnowflakes(int count) = 0;
};

}  // namespace qv::game
