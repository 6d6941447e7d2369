/*
 * Registers a small adapter whose Open goes through the window facade, so code that knows only the
 * LeaderboardWindow interface can bring up LeaderboardWnd.
 */
#include "flow/leaderboard_window_provider.h"

#include <memory>

#include "core/provided.h"
#include "flow/global_func.h"
#include "meta/leaderboard/leaderboard_wnd.h"
#include "services/sdk/leaderboard_window.h"

namespace qv::game {
namespace {

class LeaderboardWndWindow : public LeaderboardWindow {
  public:
    void Open() override { GlobalFunc::OpenWnd<LeaderboardWnd>(); }
};

}  // namespace

void ProvideLeaderboardWindow() {
    provide<LeaderboardWindow>(std::make_shared<LeaderboardWndWindow>());
}

}  // namespace qv::game
