#pragma once
// The level driver as the lesson's level: the run's clock, whether the staged
// set-up is done, the set-up itself and the runner's placement.

#include "level/tutorial/lesson_level.h"

namespace qv::game {

class GameScene;

class LevelLessonSource : public LessonLevel {
  public:
    explicit LevelLessonSource(GameScene& level) : level_(level) {}
    float PassedTime() const override;
    bool IsBuilt() const override;
    void Initialize() override;
    const Transform* Runner() const override;

  private:
    GameScene& level_;
};

}  // namespace qv::game
