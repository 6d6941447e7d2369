/*
 * Lets code that knows only the SeasonBoard interface reach the remote settings for the season's
 * dates and the leaderboard for snowflake counts, by registering one shared adapter that holds no
 * state.
 */
#include "services/season_board_provider.h"

#include <memory>

#include "core/provided.h"
#include "data/season_board.h"
#include "services/leaderboard.h"
#include "services/remote_settings.h"

namespace qv::game {
namespace {

class RemoteSeasonBoard : public SeasonBoard {
  public:
    bool DuringSeason() const override { return RemoteSettings::DuringXmas(); }
    void ReportSnowflakes(int count) override { Leaderboard::ReportScore(count); }
};

}  // namespace

void ProvideSeasonBoard() {
    provide<SeasonBoard>(std::make_shared<RemoteSeasonBoard>());
}

}  // namespace qv::game
