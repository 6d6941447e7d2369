/*
 * Lets the lesson read the level's state afresh at every call, with no copy kept here; only
 * Initialize acts on the level.
 */
#include "level/run/level_lesson_source.h"

#include "level/character/player.h"
#include "level/run/game_scene.h"

namespace qv::game {

float LevelLessonSource::PassedTime() const {
    return level_.State().mPassedTime;
}

bool LevelLessonSource::IsBuilt() const {
    return level_.State().isFeverInited;
}

void LevelLessonSource::Initialize() {
    level_.Initialize();
}

// Null while the level has no player, so callers must test it.
const Transform* LevelLessonSource::Runner() const {
    return level_.mPlayer ? level_.mPlayer->Placement() : nullptr;
}

}  // namespace qv::game
