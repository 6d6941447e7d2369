/*
 * Gathers the level's facts in one shared struct and turns a note type into a template. FromLevel
 * fills the fields, KindTemplateName picks a name from them, and KindTemplate looks that name up
 * in the level's table.
 */
#include "level/notes/note_kind_context.h"

#include "core/game_context.h"
#include "core/gold_finger_manager.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "services/season_period.h"

namespace qv::game {

// The first match wins, so the order decides: an imported song in the video scene gives "CDPoint",
// and an imported song in hard mode gives "headPhonePoint".
std::string NoteKindContext::StarTemplateName() const {
    if (sceneId == kVideoScene) return "CDPoint";
    if (songId < 0) return "headPhonePoint";
    if (mode == kHardMode) return "CrownPoint";
    if (mode == kEndlessMode) return "CupPoint";
    return "StarPoint";
}

std::string NoteKindContext::KindTemplateName(NotePointType type) const {
    switch (type) {
        case NotePointType::Diamond:
            return "Diamond";
        case NotePointType::Star:
            return StarTemplateName();
        case NotePointType::CheckPoint:
            return thai ? "CheckPoint_Thai" : "CheckPoint";
        case NotePointType::Bomb:
            return "Bomb";
        case NotePointType::Boss:
            return inkWash() ? "BossHurtAni_shuimo" : "BossHurtAni";
        case NotePointType::Normal:
            break;
    }
    return {};
}

// Null covers both a missing table and a missing name; callers then show no kind object.
std::shared_ptr<const Template> NoteKindContext::KindTemplate(NotePointType type) const {
    if (!prefabs) return nullptr;
    const auto it = prefabs->find(KindTemplateName(type));
    return it == prefabs->end() ? nullptr : it->second;
}

// Safe to repeat when song or mode change. Without a level or song the fields fall back to
// defaults. runnerModel is not touched and keeps its value.
void NoteKindContext::FromLevel() {
    const GameScene* level = GameScene::Instance();
    const auto& song = DataManager::PlaySong();
    // Borrowed from the level, not owned: it must not be used once that level is gone.
    prefabs = level ? &level->prefabDic : nullptr;
    sceneId = song ? song->Scene : 0;
    songId = song ? song->SongId : 0;
    mode = level ? level->ModeType() : (song ? song->ModeType() : kNormalMode);
    // A song without a hard chart plays its normal one whatever mode is
    // saved: its stars are plain stars.
    if (level && level->mNoteDataList == &level->normalNoteData) mode = kNormalMode;
    thai = DataManager::SystemLanguage() == "Thai";
    obstacleRoot = level && level->mRoadPath ? level->mRoadPath->ObstascleRoot : ObjectId{};
    needLag = GoldFingerManager::Instance().NeedLag;
    christmas = GlobalFunc::DuringChristmas();
    // Asks the score at each call, so the count is current and not the one from set-up.
    starCount = [] {
        const ScoreController* score = ScoreController::existing();
        return score ? score->StarCount : 0;
    };
}

NoteKindContext& NoteKindContext::Get() {
    return GameContext::current().statics<NoteKindContext>(typeid(NoteKindContext));
}

}  // namespace qv::game
