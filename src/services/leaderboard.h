#pragma once
// The game's leaderboard on the game-services platform: sign-in, the
// platform's leaderboard screens and score reports. One component for the
// game (MonoSingleton), made by start-up on the app's first frame. Scores
// reported before the first successful sign-in are dropped.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"

namespace qv::game {

// A board's scores as the platform loads them.
struct LoadedLeaderboard {
    std::vector<std::int64_t> scores;
};

class Leaderboard : public MonoSingleton<Leaderboard> {
  public:
    bool m_IsLogin = false;
    LoadedLeaderboard m_Leaderboard;  // nothing loads one yet

    // Signs in unless signed in already; callback(true) on success, nothing
    // on failure.
    void DoLogin(std::function<void(bool)> callback = {});
    // Signs in, then shows that board's screen.
    void DoLeaderboard(std::string_view boardId);
    // The screen of every board, without signing in first.
    void ShowTotalLeaderboard();
    // Reports to the board when signed in; nothing (and nothing queued) otherwise.
    static void ReportScore(std::string_view boardId, std::int64_t score);
    // To the seasonal board (ConstantData::Rank_String_Android).
    static void ReportScore(std::int64_t score);
    // Logs how many scores arrived and each score of m_Leaderboard.
    void DidLoadLeaderboard(bool result);

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
