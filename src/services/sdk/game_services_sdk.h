#pragma once
// The game-services platform behind the leaderboard: sign-in, leaderboard
// screens and score reports. LocalGameServices is the local backend: the local
// player signs in at once, the best score of each board is kept in
// "leaderboards.json" in the data folder, and a leaderboard screen is the
// game's own window of the player's best score per song.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv::game {

struct GameServicesUser {
    std::string userName;
    std::string userId;
    bool underage = false;
};

class GameServicesSdk {
  public:
    virtual ~GameServicesSdk() = default;

    // The default client configuration, the platform's own log, and the
    // platform made the active one.
    virtual void activate(bool debugLog) = 0;
    virtual void authenticate(std::function<void(bool success)> done) = 0;
    virtual GameServicesUser localUser() const = 0;
    virtual void setPopupsAtBottom() = 0;
    virtual void showLeaderboards() = 0;
    virtual void showLeaderboard(std::string_view boardId) = 0;
    virtual void reportScore(std::string_view boardId, std::int64_t score,
                             std::function<void(bool success)> done) = 0;
};

class LocalGameServices final : public GameServicesSdk {
  public:
    static constexpr std::string_view kFileName = "leaderboards.json";

    void activate(bool debugLog) override;
    void authenticate(std::function<void(bool success)> done) override;
    GameServicesUser localUser() const override;
    void setPopupsAtBottom() override {}
    void showLeaderboards() override;
    void showLeaderboard(std::string_view boardId) override;
    // Keeps the score when it beats the board's best; a board id that is empty
    // fails.
    void reportScore(std::string_view boardId, std::int64_t score,
                     std::function<void(bool success)> done) override;

  private:
    bool signedIn_ = false;
};

}  // namespace qv::game
