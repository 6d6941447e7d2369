#include "level/judge/run_model.h"

#include <algorithm>

#include "core/game_context.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/unit_manager.h"
#include "level/judge/note_judge.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"

namespace qv::game {
namespace {

// A touched tap registers its hit when the runner reaches it, within a
// short wait; at twice the hard speed (or once past the note) at once.
void RegisterTouchedTap(NotePoint& note, float t) {
    const GameScene* scene = GameScene::Instance();
    const float reach = note.endTime + ConstantData::Note_Hit_Immediately_Time();
    if ((scene && scene->State().mRunSpeed >= 2 * scene->hardSpeed) || t > reach)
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
            const bool invincible = scene && scene->State().isInvincible;
            if (!invincible && !DataManager::IsNeedTutorial()) {
                note.SetMiss(t);
                return true;
            }
            note.SetInvincibleClick();
            emitRunEvent(NoteMissed{&note, true});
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

void RunModel::startRun(float t) {
    ScoreController& sc = ScoreController::Instance();
    int beats = 0;
    if (notes_)
        for (NotePoint& note : *notes_) {
            beats += note.GetBeatNum();
            // The scene's range, widened by a Perfect-expand buff already in play.
            note.ResetNotePointPerfectArea();
            note.SetNotePointPerfectAreaExpand();
        }
    sc.fixedData.AllBeatNoteNum = beats;
    if (const GameScene* scene = GameScene::Instance()) {
        sc.fixedData.lastStarTime = scene->State().fixedData.lastStarTime;
        sc.fixedData.starValue = scene->State().fixedData.starValue;
    }
    lastAdvance_ = t;
}

void RunModel::resumeRun(float t) {
    lastAdvance_ = t;
}

void RunModel::touch(int line, int phase, float t) {
    if (!notes_) return;
    const bool down = phase == NotePoint::kPhaseBegan;
    PlayerEffect* effects = NoteJudge::RunnerEffects();
    for (NotePoint& note : *notes_) {
        if (note.line != line && note.mType != NotePointType::Boss) continue;
        note.OnTouch(t, phase);
        const bool touched = note.mState == INBOXTYPE::TOUCH;
        if (touched && note.IsNear(t) && note.mType == NotePointType::Normal && effects)
            effects->ModifyBeatEffectNum(note.line - 1, note.beatState == NoteBeatState::Perfect,
                                         note.IsLongPress());
        if (firstTouchOnly_ && down && touched && note.IsNear(t) &&
            note.mType != NotePointType::CheckPoint)
            break;
    }
}

void RunModel::advance(float t) {
    if (!notes_) return;
    fever_.advance(std::max(t - lastAdvance_, 0.0f));
    lastAdvance_ = t;
    for (NotePoint& note : *notes_) {
        if (note.pendingHitTime >= 0 && t >= note.pendingHitTime) note.SetHit(true);
        if (note.mType == NotePointType::CheckPoint) {
            note.IsActiveCheckPoint(t);
            continue;
        }
        if (note.IsSuccess(t) && !note.mIsHit) {
            if (note.IsLongPress()) {
                // Held past its end: the release is judged as the runner lets go.
                NoteJudge::OverPlayerLongPress(note.line);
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

void RunModel::setNotes(std::vector<NotePoint>* notes) {
    notes_ = notes;
    firstNumber_ += events_.size();
    events_.clear();
}

void RunModel::emit(RunEvent event) {
    events_.push_back({frame_, std::move(event)});
}

bool RunModel::next(Cursor& cursor, RunEvent& out) const {
    cursor.next = std::max(cursor.next, firstNumber_);
    const std::uint64_t index = cursor.next - firstNumber_;
    if (index >= events_.size()) return false;
    out = events_[static_cast<std::size_t>(index)].event;
    ++cursor.next;
    return true;
}

void RunModel::beginFrame() {
    ++frame_;
    while (!events_.empty() && events_.front().frame + 1 < frame_) {
        events_.pop_front();
        ++firstNumber_;
    }
}

RunModel* RunModel::live() {
    GameScene* scene = GameScene::Instance();
    return scene ? &scene->run() : nullptr;
}

namespace {

// The model that answers between levels: no run, but the game's own, so
// nothing it holds outlives the game.
struct BetweenLevels {
    RunModel model;
};

}  // namespace

RunModel& RunModel::current() {
    RunModel* model = live();
    return model ? *model : GameContext::current().singleton<BetweenLevels>().model;
}

void emitRunEvent(RunEvent event) {
    if (RunModel* model = RunModel::live()) model->emit(std::move(event));
}

}  // namespace qv::game
