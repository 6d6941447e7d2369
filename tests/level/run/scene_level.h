#pragma once
// Song 1001 dressed in a scene, built as the library builds it, started and
// run for a while: the level of the tests that look at what a scene shows.

#include "../../core/startup_fixture.h"
#include "core/messages.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "flow/global_func.h"
#include "level/run/game_scene.h"

namespace qv::game::test {

inline bool startSceneLevel(StartedGame& game, int scene, double seconds) {
    if (!game.app || !game.runToLibrary()) return false;
    DataManager::SetNeedTutorial(0);
    Util::QuickPlay(1001);
    if (SongData* song = DataManager::PlaySong().get()) song->Scene = scene;
    if (!game.runUntil(
            [] { return GameScene::Instance() && GameScene::Instance()->State().isFeverInited; },
            30))
        return false;
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::LevelStart);
    if (!game.runUntil([] { return GameScene::Instance()->State().IsPlaying; }, 15)) return false;
    game.run(seconds);
    return true;
}

}  // namespace qv::game::test
