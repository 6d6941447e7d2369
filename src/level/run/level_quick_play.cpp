#include "level/run/level_quick_play.h"

#include "data/data_manager.h"
#include "data/song_rules.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

void LevelQuickPlay::onStart() {
    // The first-run lesson would take the place of the song.
    DataManager::SetNeedTutorial(0);
    Util::QuickPlay(songId);
    // The copy to play is the level's own: the song's table row is untouched.
    if (SongData* song = DataManager::PlaySong().get()) {
        if (sceneId != 0) song->Scene = sceneId;
        if (palette >= 1 && palette <= 3) song->SceneOriginalColor = palette;
    }
    world().destroy(object());
}

std::unique_ptr<Component> LevelQuickPlay::clone() const {
    auto copy = std::make_unique<LevelQuickPlay>();
    copy->songId = songId;
    copy->sceneId = sceneId;
    copy->palette = palette;
    return copy;
}

}  // namespace qv::game
