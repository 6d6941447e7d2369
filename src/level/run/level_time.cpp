/*
 * Gives the UI the run's passed time through a source that looks up the current scene at each
 * query, so one registration also serves later levels.
 */
#include "level/run/level_time.h"

#include <memory>

#include "core/provided.h"
#include "level/run/game_scene.h"
#include "ui/widgets/level_time_source.h"

namespace qv::game {
namespace {

class RunningLevelTime : public LevelTimeSource {
  public:
    std::optional<float> passedTime() const override {
        if (const GameScene* level = GameScene::Instance()) return level->State().mPassedTime;
        // No level is reported as no value, since 0 would read as a run at its start.
        return std::nullopt;
    }
};

}  // namespace

void ProvideLevelTime() {
    provide<LevelTimeSource>(std::make_shared<RunningLevelTime>());
}

}  // namespace qv::game
