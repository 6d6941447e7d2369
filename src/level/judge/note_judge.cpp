/*
 * Works on the notes of a level and on the runner together. Scene, runner and unit info are looked
 * up afresh when needed, and a missing one skips its part of the work. Widening multiplies the
 * ranges while the reset recomputes them, so the two are not inverse steps.
 */
#include "level/judge/note_judge.h"

#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"

namespace qv::game {
PlayerEffect* NoteJudge::RunnerEffects() {
    Player* player = UnitManager::Instance().GetPlayer();
    UnitInfo* info = player ? player->GetUnitInfo() : nullptr;
    return info ? info->playerEffect.get() : nullptr;
}

void NoteJudge::OverPlayerLongPress(int line) {
    if (Player* player = UnitManager::Instance().GetPlayer()) player->OverPlayerLongPress(line);
    // The hold-up hooks take no note, hence the null; a line other than kLeft counts as right.
    ScoreController::Instance().TriggerBuff(line == NoteData::kLeft
                                                ? BuffTriggerType::LeftAreaLongPressUp
                                                : BuffTriggerType::RightAreaLongPressUp,
                                            nullptr);
}

int NoteJudge::GetNotePointPerfectNum(const std::vector<NotePoint>& notes) {
    int sum = 0;
    // A hold can add 2, one for its start and one for its end.
    for (const NotePoint& note : notes) sum += note.perfectNum;
    return sum;
}

std::vector<NotePoint>* NoteJudge::LevelNotes() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->run().notes() : nullptr;
}

void NoteJudge::ExpandNotePointPerfectArea() {
    // Calling this twice compounds: a rate of 1.5 gives 2.25 times the range.
    if (std::vector<NotePoint>* notes = LevelNotes())
        for (NotePoint& note : *notes) note.SetNotePointPerfectAreaExpand();
    if (PlayerEffect* effects = RunnerEffects()) effects->ExpandClickPanel();
}

void NoteJudge::ResetNotePointPerfectArea() {
    if (std::vector<NotePoint>* notes = LevelNotes())
        for (NotePoint& note : *notes) note.ResetNotePointPerfectArea();
    if (PlayerEffect* effects = RunnerEffects()) effects->ResetClickPanelSize();
}

}  // namespace qv::game
