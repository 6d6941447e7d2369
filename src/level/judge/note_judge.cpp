#include "level/judge/note_judge.h"

#include <algorithm>
#include <utility>

#include "data/constant_data.h"
#include "data/data_manager.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/judge/judge_links.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"

namespace qv::game {
namespace {

PlayerEffect* runnerEffects() {
    Player* player = UnitManager::Instance().GetPlayer();
    UnitInfo* info = player ? player->GetUnitInfo() : nullptr;
    return info ? info->playerEffect.get() : nullptr;
}

// A touched tap registers its hit when the runner reaches it, within a
// short wait; at twice the hard speed (or once past the note) at once.
void RegisterTouchedTap(NotePoint& note, float t) {
    const GameScene* scene = GameScene::Instance();
    const float reach = note.endTime + ConstantData::Note_Hit_Immediately_Time();
    if ((scene && scene->mRunSpeed >= 2 * scene->hardSpeed) || t > reach)
        note.SetHit(true);
    else
        note.pendingHitTime = t + std::min(reach - t, NotePoint::kHitDelayMax);
}

// The miss scan of one note; true when a miss was registered.
bool ScanMiss(NotePoint& note, float t) {
    if (!note.IsMissBegin(t) || note.beatState != NoteBeatState::None) return false;
    switch (note.mType) {
        case NotePointType::Normal: {
            ++ScoreController::Instance().MissCount;
            const GameScene* scene = GameScene::Instance();
            const bool invincible = scene && scene->isInvincible;
            const bool tutorial = DataManager::IsNeedTutorial();
            if (!invincible && !tutorial) {
                note.SetMiss(t);
                return true;
            }
            note.SetInvincibleClick();
            if (tutorial)
                if (const auto& tip = JudgeLinks::Get().tutorialMissTip) tip();
            return false;
        }
        case NotePointType::Star:
            // An untouched star is still collected.
            if (!note.mIsHit) note.SetHit(true);
            note.beatState = NoteBeatState::InvinciblePass;
            return false;
        case NotePointType::Diamond:
        case NotePointType::Bomb:
            note.beatState = NoteBeatState::InvinciblePass;
            return false;
        default:
            return false;
    }
}

}  // namespace

void NoteJudge::TouchLane(std::vector<NotePoint>& notes, int line, int phase, float t) {
    for (NotePoint& note : notes)
        if (note.line == line || note.mType == NotePointType::Boss) note.OnTouch(t, phase);
}

void NoteJudge::Advance(std::vector<NotePoint>& notes, float t) {
    ScoreController& sc = ScoreController::Instance();
    sc.AdvanceFever(std::max(t - sc.lastJudgeTime, 0.0f));
    sc.lastJudgeTime = t;
    for (NotePoint& note : notes) {
        if (note.pendingHitTime >= 0 && t >= note.pendingHitTime) note.SetHit(true);
        if (note.mType == NotePointType::CheckPoint) {
            note.IsActiveCheckPoint(t);
            continue;
        }
        if (note.IsSuccess(t) && !note.mIsHit) {
            if (note.IsLongPress()) {
                // Held past its end: the release is judged as the runner lets go.
                OverPlayerLongPress(note.line);
                note.JudgeBeatState(t, false);
                note.SetHit(true);
            } else {
                RegisterTouchedTap(note, t);
            }
            note.mIsHit = true;
        } else if (note.mType == NotePointType::Boss && !note.mIsHit) {
            // A boss ends on the first frame past its end, also when a long
            // frame jumps over the rest of its window.
            if (t > note.endTime)
                note.BossMove(false, t);
            else if (note.IsEnter(t))
                note.BossMove(true, t);
        } else if (note.IsEnter(t) && note.IsLongPress() && note.mState == INBOXTYPE::TOUCH &&
                   !note.mIsHit) {
            // A completed hold pays no more steps in the rest of its window.
            note.TransformIt(t);
            if (t <= note.endTime)
                if (Player* player = UnitManager::Instance().GetPlayer())
                    player->InContinuousState(note.line);
        }
        if (ScanMiss(note, t)) return;  // one miss a frame
    }
}

void NoteJudge::StartRun(std::vector<NotePoint>& notes, float t) {
    ScoreController& sc = ScoreController::Instance();
    int beats = 0;
    for (NotePoint& note : notes) {
        beats += note.GetBeatNum();
        // The scene's range, widened by a Perfect-expand buff already in play.
        note.ResetNotePointPerfectArea();
        note.SetNotePointPerfectAreaExpand();
    }
    sc.fixedData.AllBeatNoteNum = beats;
    if (const GameScene* scene = GameScene::Instance()) {
        sc.fixedData.lastStarTime = scene->fixedData.lastStarTime;
        sc.fixedData.starValue = scene->fixedData.starValue;
    }
    sc.lastJudgeTime = t;
}

void NoteJudge::OverPlayerLongPress(int line) {
    if (Player* player = UnitManager::Instance().GetPlayer()) player->OverPlayerLongPress(line);
    ScoreController::Instance().TriggerBuff(line == NoteData::kLeft
                                                ? BuffTriggerType::LeftAreaLongPressUp
                                                : BuffTriggerType::RightAreaLongPressUp,
                                            nullptr);
}

void NoteJudge::CreateMoveTracker(int kind, glm::vec3 from, std::function<void()> arrive) {
    // No flyers fly in the tutorial, and it counts no fever energy.
    const bool tutorial = DataManager::IsNeedTutorial();
    if (tutorial && kind == JudgeLinks::kFlyerPerfect) return;
    const auto& link = JudgeLinks::Get().createMoveTracker;
    if (link && !tutorial)
        link(kind, from, std::move(arrive));
    else if (arrive)
        arrive();
}

int NoteJudge::GetNotePointPerfectNum(const std::vector<NotePoint>& notes) {
    int sum = 0;
    for (const NotePoint& note : notes) sum += note.perfectNum;
    return sum;
}

std::vector<NotePoint>* NoteJudge::LevelNotes() {
    GameScene* scene = GameScene::Instance();
    return scene ? scene->mNotePointList : nullptr;
}

void NoteJudge::ExpandNotePointPerfectArea() {
    if (std::vector<NotePoint>* notes = LevelNotes())
        for (NotePoint& note : *notes) note.SetNotePointPerfectAreaExpand();
    if (PlayerEffect* effects = runnerEffects()) effects->ExpandClickPanel();
}

void NoteJudge::ResetNotePointPerfectArea() {
    if (std::vector<NotePoint>* notes = LevelNotes())
        for (NotePoint& note : *notes) note.ResetNotePointPerfectArea();
    if (PlayerEffect* effects = runnerEffects()) effects->ResetClickPanelSize();
}

}  // namespace qv::game
