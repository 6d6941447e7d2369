// The judgement half of a note point: touches inside its window, Perfect and
// Good by distance, hold steps, boss taps, bombs, stars, diamonds,
// checkpoints and misses, and what each reports to the score, the buffs and
// the HUD.

#include "level/run/note_point.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/messages.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/scene_data.h"
#include "data/song_data.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/hud/level_payloads.h"
#include "level/judge/note_judge.h"
#include "level/judge/run_model.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/run_path_controller.h"
#include "platform/scene/object_pool.h"
#include "services/analytic_helper.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

constexpr const char* kHitSound = "233";
constexpr float kHitSoundVolume = 0.5f;
constexpr int kFirstLevelGroup = 1;  // songs of the first group report finer progress

// Without a scene the speed is 0, so every time offset measures as a distance of 0.
float runSpeed() {
    const GameScene* scene = GameScene::Instance();
    return scene ? scene->State().mRunSpeed : 0;
}

ScoreController& scores() {
    return ScoreController::Instance();
}

UnitInfo* runnerInfo() {
    Player* player = UnitManager::Instance().GetPlayer();
    return player ? player->GetUnitInfo() : nullptr;
}

void sendLevel(std::string_view type, std::any data) {
    GlobalFunc::SendMessage(nullptr, kFilterLevel, type, std::move(data));
}

// Any state other than Good and Perfect reads as MISS.
const char* stateWord(NoteBeatState state) {
    switch (state) {
        case NoteBeatState::Good:
            return "GOOD";
        case NoteBeatState::Perfect:
            return "PERFECT";
        default:
            return "MISS";
    }
}

World* worldOf() {
    return GameContext::exists() ? &GameContext::current().world() : nullptr;
}

Object* noteObject(ObjectId id) {
    World* world = worldOf();
    return world && id ? world->get(id) : nullptr;
}

}  // namespace

// ---- time tests ----

bool NotePoint::IsJustEnterPerfect(float t) const {
    return IsJustEnterPerfect(t, runSpeed());
}

// The times are floats, so a Normal note whose begin and end are nearly equal already counts as a
// tap.
bool NotePoint::IsLongPress() const {
    return mType == NotePointType::Normal && !ApproximatelyEqual(beginTime, endTime);
}

bool NotePoint::IsSuccess(float t) const {
    // A hold succeeds when it is still touched past its end; other notes need only be touched
    // inside the window.
    if (mState != INBOXTYPE::TOUCH) return false;
    if (IsLongPress()) return t > endTime;
    return IsEnter(t);
}

// ---- judgement ----

NoteBeatState NotePoint::JudgeBeatState(float t, bool isStart) {
    // Nothing is judged here: the state makes OnTouch ignore later touches, and BombExplode takes
    // the lives only while it still stands.
    if (mType == NotePointType::CheckPoint || mType == NotePointType::Bomb) {
        beatState = NoteBeatState::InvinciblePass;
        return beatState;
    }
    // Time off the mark becomes distance through the run speed: 0.05 s at speed 20 is 1 unit,
    // Perfect when perfectDistance is above 1 and Good when it is exactly 1.
    const float reference = isStart ? beginTime : endTime;
    tempState = std::abs(t - reference) * runSpeed() < perfectDistance ? NoteBeatState::Perfect
                                                                       : NoteBeatState::Good;
    // Buffs may raise tempState here, so this must come before the state is acted on.
    scores().TriggerBuff(BuffTriggerType::Judge_Normal, this);
    DoBeatStateEvent(tempState, t);
    // The end of a hold can add a Perfect to the combo but pays no points and leaves beatState as
    // the start set it.
    if (!isStart) return tempState;
    const NoteBeatState judged = tempState;
    const int points = GetScore(mType, judged);
    // buffAddScoreType is read only now because the triggers inside GetScore may have set it.
    scores().ModifyScore(points, buffAddScoreType);
    beatState = judged;
    return judged;
}

// The Perfect branch goes by the argument, the other two by the member beatState: after a forgiven
// miss it is no longer Miss, so only the pop-up call is left, which Forgive has muted.
void NotePoint::DoBeatStateEvent(NoteBeatState state, float t) {
    ScoreController& sc = scores();
    if (state == NoteBeatState::Perfect) {
        // The combo is updated before the pop-up, whose text carries it, as in 12_PERFECT.
        sc.ModifyPerfectCombo(true, false);
        NotifyBeatState(NoteBeatState::Perfect);
        // No flyers fly in the tutorial, and it counts no fever energy.
        if (!DataManager::IsNeedTutorial() && !sc.isInFever())
            emitRunEvent(PerfectSparkFlown{GetNormalPointPos(t)});
        // Remembered so that Reset can take the same number off the combo.
        ++perfectNum;
        return;
    }
    if (beatState != NoteBeatState::Miss) {
        NotifyBeatState(state);
        return;
    }
    mIsMiss = true;
    NotifyBeatState(NoteBeatState::Miss);
    SendMissEvent();
}

void NotePoint::NotifyBeatState(NoteBeatState state) const {
    if (dotShowResult) return;
    sendLevel(EMessageType::LevelPopText,
              PopText{std::to_string(scores().perfectCombo) + "_" + stateWord(state)});
}

void NotePoint::SendMissEvent() const {
    const auto& song = DataManager::PlaySong();
    if (!song) return;
    // Progress is reported in bands: at 57 percent song 12 sends 12-2, and in the first group also
    // 12-5 from the finer tens.
    const int percent = static_cast<int>(scores().GetGameProgress() * 100);
    const std::string sid = std::to_string(song->SongId) + "-";
    AnalyticParams params{{"sid-percentage", sid + std::to_string(percent / 20)}};
    if (song->Level == kFirstLevelGroup)
        params.set("sid-g1_sid_percentage", sid + std::to_string(percent / 10));
    AnalyticHelper::FireEvent(Event_Type::Miss, std::move(params));
}

// The order matters: base points first, then the buff triggers that may change them, then
// PointTypeRate, then the fever multiple. The result stays in score so that Reset can take it
// back.
int NotePoint::GetScore(NotePointType pointType, NoteBeatState state) {
    ScoreController& sc = scores();
    score = 0;
    if (state == NoteBeatState::Perfect) {
        score = ConstantData::Perfect_Score;
        sc.TriggerBuff(BuffTriggerType::Perfect_Collect, this);
    } else if (state == NoteBeatState::Good) {
        score = ConstantData::Good_Score;
    }
    if (pointType == NotePointType::Star)
        sc.TriggerBuff(BuffTriggerType::Star_Collect, this);
    else if (pointType == NotePointType::Diamond)
        sc.TriggerBuff(BuffTriggerType::Diamond_Collect, this);
    else if (pointType == NotePointType::Normal)
        PointTypeRate = 1;
    score *= PointTypeRate;
    // The fraction is cut: 5 points at 1.5 become 7.
    if (sc.isInFever()) score = static_cast<int>(static_cast<float>(score) * sc.ScoreFeverMultiple);
    return score;
}

// ---- touches ----

void NotePoint::OnTouch(float t, int phase) {
    if (mState == INBOXTYPE::UP || beatState == NoteBeatState::InvinciblePass) return;
    if (mType == NotePointType::Boss) {
        // Each new press in the window is one tap, until SetHit closes the fight.
        if (phase == kPhaseBegan && IsEnter(t) && !mIsHit) BossHitted(t);
        return;
    }
    if (phase == kPhaseBegan && IsNear(t)) {
        const NoteBeatState judged = JudgeBeatState(t, true);
        emitRunEvent(NoteJudged{this, judged});
        PlaySound();
        mState = INBOXTYPE::TOUCH;
        const bool left = line == NoteData::kLeft;
        BuffTriggerType trigger;
        if (IsLongPress())
            trigger = left ? BuffTriggerType::LeftAreaLongPressDown
                           : BuffTriggerType::RightAreaLongPressDown;
        else
            trigger = left ? BuffTriggerType::LeftAreaDown : BuffTriggerType::RightAreaDown;
        scores().TriggerBuff(trigger, this);
        return;
    }
    if (phase == kPhaseEnded && mState == INBOXTYPE::TOUCH) {
        mState = INBOXTYPE::UP;
        if (!IsLongPress()) return;
        NoteJudge::OverPlayerLongPress(line);
        if (mIsHit) return;
        // A release inside the end window that is Perfect completes the hold.
        if (JudgeBeatState(t, false) == NoteBeatState::Perfect && IsExitEnd(t)) SetHit(true);
    }
}

// ---- hits and misses ----

void NotePoint::SetHit(bool hit) {
    mIsHit = hit;
    pendingHitTime = -1;
    const bool hasObject = noteObject(mObject) != nullptr;
    // The object goes back to the pool once, and the note forgets it: a
    // later rewind or discard must not touch an object another note now uses.
    const bool recycle = hasObject && beatState == NoteBeatState::Perfect &&
                         mType != NotePointType::Boss && mType != NotePointType::Star;
    if (hasObject) emitRunEvent(NoteObjectHit{mObject, recycle});
    UnitInfo* runner = runnerInfo();
    ScoreController& sc = scores();
    // Needs mObject still set, because the model's sideways offset counts only with an object.
    const glm::vec3 at = GetNormalPointPos(beginTime);
    switch (mType) {
        case NotePointType::Normal:
            if (runner) {
                // line counts from 1 and the runner's panels from 0; a Perfect hit sets panel
                // state 3 further down instead.
                if (beatState != NoteBeatState::Perfect) runner->ClickPanelSetState(line - 1, 1);
                runner->SetBeatEffectLoop(line - 1, false, false);
                if (!IsLongPress()) runner->SetBeatEffectPos(line - 1, at.x, at.y, at.z);
            }
            break;
        case NotePointType::Diamond:
            if (runner) runner->ShowDiamondBeatEffect(at.x, at.y, at.z);
            sc.ModifyDiamondCount(1);
            break;
        case NotePointType::Star:
            // In the tutorial no flyer flies: the mark lights at once.
            if (DataManager::IsNeedTutorial())
                sendLevel(EMessageType::LevelStarActive, {});
            else
                emitRunEvent(StarCollected{at});
            if (runner) runner->ShowStarBeatEffect(at.x, at.y, at.z);
            sc.ModifyStarCount(1);
            break;
        case NotePointType::Bomb:
            BombExplode();
            break;
        case NotePointType::Boss:
            if (hasObject) emitRunEvent(BossHit{this, bossHitNum, 1, true});
            break;
        case NotePointType::CheckPoint:
            break;
    }
    // The same test as recycle above, so the id is dropped just when the object goes back; a star
    // keeps its own for Discard to show again.
    if (beatState != NoteBeatState::Perfect || mType == NotePointType::Boss) return;
    if (runner) runner->ClickPanelSetState(line - 1, 3);
    if (mType == NotePointType::Star) return;
    mObject = {};
}

void NotePoint::SetMiss(float t) {
    ScoreController& sc = scores();
    // Miss is set before the trigger so that a buff can replace it; the check further down then
    // returns before a life is lost.
    beatState = NoteBeatState::Miss;
    sc.TriggerBuff(BuffTriggerType::Miss, this);
    DoBeatStateEvent(beatState, t);
    if (DataManager::IsFirstSong()) ++DataManager::FiristSongMissNum();
    if (beatState != NoteBeatState::Miss) return;
    if (sc.LifeNumReduce(false)) sendLevel(EMessageType::LevelGameMiss, LivesOut{false});
}

void NotePoint::SetInvincibleClick() {
    beatState = NoteBeatState::InvinciblePass;
    NotifyBeatState(NoteBeatState::InvinciblePass);
}

void NotePoint::TransformIt(float t) {
    const float span = endTime - beginTime;
    // The moving end slides from position to endPosition: for a hold from 1 to 3 s, t = 2 gives
    // the midpoint. A span of 0 is skipped, as it would divide by zero.
    if (noteObject(mObject) && span > 0) {
        const glm::vec3 from = endPosition - (endPosition - position) * ((endTime - t) / span);
        emitRunEvent(HoldStretched{this, from, endPosition});
    }
    // Whole steps held so far: with a step of 0.1 s, 0.35 s held is 3 steps.
    const int steps = static_cast<int>(std::floor((t - beginTime) / kLongPressStep));
    if (steps <= longPressSteps) return;
    // One step a frame at most, so a long frame pays the rest later.
    ++longPressSteps;
    ScoreController& sc = scores();
    int points = ConstantData::LongPress_Score;
    if (sc.isInFever())
        points = static_cast<int>(static_cast<float>(points) * sc.ScoreFeverMultiple);
    longPressScore += points;
    sc.ModifyScore(points, ScoreController::kDisplayPlain);
}

// ---- bosses, bombs, checkpoints ----

void NotePoint::BossMove(bool needMove, float t) {
    // True keeps the boss carried with the runner, and isBossing stays set until BossOver clears
    // it.
    if (!needMove) {
        BossOver(t);
        return;
    }
    if (noteObject(mObject)) emitRunEvent(BossFollowed{this, true});
    if (Player* player = UnitManager::Instance().GetPlayer()) player->isBossing = true;
}

void NotePoint::BossHitted(float /*t*/) {
    ScoreController& sc = scores();
    // Fired before the points are worked out, since a buff may set bossScoreRate here.
    sc.TriggerBuff(BuffTriggerType::Boss_Collect, this);
    ++bossHitNum;
    // Each tap is cut to a whole number by itself: 25 points at 1.5 pay 37.
    const int points =
        static_cast<int>(static_cast<float>(ConstantData::Boss_Score) * bossScoreRate);
    buffAddScoreType = ScoreController::kDisplayBonus;
    bossScore += points;
    sc.ModifyScore(points, buffAddScoreType);
    sendLevel(EMessageType::LevelPopBossSurplusText, BossTapsText{std::to_string(bossHitNum)});
    // 3 taps of 12 give 0.25; without a target number the share is 1, which also avoids a division
    // by zero.
    const float share = bossTargetNum > 0 ? static_cast<float>(bossHitNum) / bossTargetNum : 1.0f;
    emitRunEvent(BossHit{noteObject(mObject) ? this : nullptr, bossHitNum, share, false});
}

void NotePoint::BossOver(float t) {
    sendLevel(EMessageType::LevelPopBossSurplusText,
              BossTapsText{std::to_string(bossHitNum) + "s"});
    // One tap is enough to pass; none counts as a miss and can cost a life.
    if (bossHitNum == 0)
        SetMiss(t);
    else
        beatState = NoteBeatState::InvinciblePass;
    if (noteObject(mObject)) emitRunEvent(BossFollowed{this, false});
    if (Player* player = UnitManager::Instance().GetPlayer()) player->isBossing = false;
    // Closes the boss in both cases, so OnTouch takes no more taps, and emits the final BossHit
    // when there is an object.
    SetHit(true);
}

void NotePoint::BombExplode() {
    const glm::vec3 at = GetNormalPointPos(beginTime);
    if (UnitInfo* runner = runnerInfo()) runner->ShowBombEffect(at.x, at.y, at.z);
    mIsHit = true;
    // Sent before the buffs are asked, so a forgiven bomb explodes too.
    emitRunEvent(BombExploded{this});
    ScoreController& sc = scores();
    sc.TriggerBuff(BuffTriggerType::Bomb_Explode, this);
    // Forgive sets None, which ends it here before any life is taken.
    if (beatState != NoteBeatState::InvinciblePass) return;
    sc.LifeNumReduce(true);
    sendLevel(EMessageType::LevelGameMiss, LivesOut{true});
}

// Stays true on each later call, while mIsHit lets the checkpoint be passed only once until a
// Reset.
bool NotePoint::IsActiveCheckPoint(float t) {
    if (mType != NotePointType::CheckPoint || t <= endTime) return false;
    if (!mIsHit) {
        beatState = NoteBeatState::ActiveSpecially;
        if (GameScene* scene = GameScene::Instance()) scene->PassCheckPoint(beginTime);
        SetHit(true);
    }
    return true;
}

// ---- objects, rewinds ----

void NotePoint::SetObject(ObjectId go) {
    mObject = go;
}

void NotePoint::Reset(bool needReduceScore) {
    const bool wasHit = mIsHit;
    mIsHit = false;
    mIsMiss = false;
    mState = INBOXTYPE::NONE;
    pendingHitTime = -1;
    ScoreController& sc = scores();
    if (needReduceScore) {
        // The three parts were paid separately: 40 for holding, 20 for the press and 0 for boss
        // taps take back 60.
        const int paid = longPressScore + score + bossScore;
        if (paid != 0) sc.ModifyScore(-paid, ScoreController::kDisplayPlain);
        // Only what was really collected is given back.
        if (mType == NotePointType::Star && wasHit) sc.ModifyStarCount(-1);
        if (mType == NotePointType::Diamond &&
            (beatState == NoteBeatState::Good || beatState == NoteBeatState::Perfect))
            sc.ModifyDiamondCount(-1);
    }
    // Runs even when the score is kept, and must come before perfectNum is cleared.
    sc.ReducePerfectCombo(perfectNum);
    longPressScore = 0;
    longPressSteps = 0;
    score = 0;
    perfectNum = 0;
    bossHitNum = 0;
    buffAddScoreType = 0;
    bossScore = 0;
    beatState = NoteBeatState::None;
    tempState = NoteBeatState::None;
    // Undoes a boss buff's rate; perfectDistance, PointTypeRate and mObject are left as they are.
    bossScoreRate = 1;
    dotShowResult = false;
}

void NotePoint::Discard() {
    Object* object = noteObject(mObject);
    // Stars and checkpoints keep their state and are shown again rather than closed.
    if (mType == NotePointType::Star || mType == NotePointType::CheckPoint) {
        if (object) object->setActive(true);
        return;
    }
    // UP and InvinciblePass close the note without a judgement, so points, combo and lives do not
    // change.
    mState = INBOXTYPE::UP;
    pendingHitTime = -1;
    if (object) object->setActive(false);
    beatState = NoteBeatState::InvinciblePass;
    if (mType == NotePointType::Boss) mIsHit = true;
}

// ---- Perfect range, weights, places ----

void NotePoint::ResetNotePointPerfectArea(int perfectAreaRate) {
    // A negative rate means the standard range; otherwise 1500 gives 1.5 times it.
    perfectDistance = perfectAreaRate < 0
                          ? ConstantData::Note_Perfect_Disctance
                          : static_cast<float>(perfectAreaRate) / ConstantData::BuffData_Amplify *
                                ConstantData::Note_Perfect_Disctance;
}

void NotePoint::ResetNotePointPerfectArea() {
    // Stays -1 when there is no game, song or scene row, which picks the standard range.
    int rate = -1;
    if (GameContext::exists())
        if (const auto& song = DataManager::PlaySong())
            if (const SceneData* row = SceneDataManager::Instance().GetItem(song->Scene))
                rate = row->PerfectAreaRate;
    ResetNotePointPerfectArea(rate);
}

void NotePoint::SetNotePointPerfectAreaExpand() {
    perfectDistance *= ConstantData::perfectAreaSizeRate();
}

int NotePoint::GetBeatNum() const {
    if (mType == NotePointType::CheckPoint || mType == NotePointType::Bomb) return 0;
    // The most Perfects the note can give: a hold is judged at its start and at its end.
    return IsLongPress() ? 2 : 1;
}

glm::vec3 NotePoint::GetNormalPointPos(float t) const {
    // position is where the note lies at beginTime; at speed 10, half a second later is 5 units
    // further along z.
    glm::vec3 at = position + glm::vec3(0, 0, 1) * ((t - beginTime) * runSpeed());
    if (noteObject(mObject)) at.x += modelOffsetX;
    return at;
}

void NotePoint::PlaySound() const {
    // Without a sound manager the hit is silent.
    if (SoundManager* sound = SoundManager::existing())
        sound->PlaySoundWithOutSetting(kHitSound, kHitSoundVolume, false);
}

}  // namespace qv::game
