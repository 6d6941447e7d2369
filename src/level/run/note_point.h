#pragma once
// A note of the running level, made from one chart row by the run path: where
// it lies on the path, when it is due, its lane and its touch window.
//
// The judgement half (touch state, judgement, points, the hit and the miss)
// is defined in level/judge/note_point.cpp; the run path also uses this class
// for plain path points, which are never judged.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "level/run/note_data.h"
#include "platform/scene/object_id.h"

namespace qv::game {

// The judgement of a note.
enum class NoteBeatState : int {
    None = 0,
    Cool = 1,  // never set
    Good = 2,
    Perfect = 3,
    Miss = 4,
    InvinciblePass = 5,  // passed or dealt with without a judgement
    ActiveSpecially = 6  // a checkpoint that has been passed
};

// The touch state of a note.
enum class INBOXTYPE : int {
    NONE = 0,
    ENTER = 1,  // ENTER to DOWN are never set
    STAY = 2,
    EXIT = 3,
    DOWN = 4,
    UP = 5,     // the touch that hit the note ended, or the note was discarded
    TOUCH = 6,  // a touch began inside the note's window
};

class NotePoint {
  public:
    // Touch phases handed to OnTouch.
    static constexpr int kPhaseBegan = 0;
    static constexpr int kPhaseEnded = 3;
    // A hold pays one step of LongPress_Score per this much held time, s.
    static constexpr float kLongPressStep = 0.1f;
    // Longest wait before a touched tap registers its hit, s.
    static constexpr float kHitDelayMax = 0.02f;

    float distance = 0;     // path distance of the start, world units
    float endDistance = 0;  // path distance of the end (a hold's tail)
    float beginTime = 0;    // song time, seconds
    float endTime = 0;
    int noteId = 0;
    int roadType = 0;  // not read
    NotePointType mType = NotePointType::Normal;
    int bossTargetNum = 0;
    int line = NoteData::kLeft;  // 1 left, 2 right
    bool isDoubleClickNote = false;
    bool isRightSide = false;  // plain path points only
    // The touch window: how long before and after the note a touch counts, s.
    float offsetTime = 0.15f;
    float offsetTimeEnd = 0.15f;
    // Placement on the path, set once the note comes within reach.
    glm::vec3 position{0};
    glm::vec3 endPosition{0};
    glm::quat rotation{1, 0, 0, 0};

    // ---- judgement ----
    bool mIsHit = false;   // the hit is registered (a bomb: it went off)
    bool mIsMiss = false;  // a miss was reported
    ObjectId mObject{};    // the note object, or none
    INBOXTYPE mState = INBOXTYPE::NONE;
    int perfectNum = 0;  // Perfects earned (a hold can earn two)
    int bossHitNum = 0;
    float perfectDistance = 1.5f;  // the Perfect range, world units
    NoteBeatState beatState = NoteBeatState::None;
    NoteBeatState tempState = NoteBeatState::None;  // the judgement being made; buffs may change it
    bool dotShowResult = false;                     // no judgement pop-up for this note
    int longPressScore = 0;                         // points paid for holding
    int longPressSteps = 0;                         // hold steps paid so far
    int score = 0;                                  // points of the start judgement
    int bossScore = 0;                              // points paid for boss taps
    float bossScoreRate = 1;                        // multiplier of a boss tap's points
    int buffAddScoreType =
        0;  // the HUD's kind of these points: 0 plain, 1 diamond, 2 star, 3 bonus
    // Multiplier of the start judgement's points by kind: 1 for normal notes,
    // 0 for diamonds and stars unless a buff pays them.
    int PointTypeRate = 0;
    // Game time at which a touched tap registers its hit; below 0 none is due.
    float pendingHitTime = -1;
    // The note model's x on its lane, world units, as its object placed it
    // (counted only while the note has its object).
    float modelOffsetX = 0;

    bool IsHold() const { return endTime != beginTime; }

    // ---- time tests; t is the run's passed time, s ----
    bool IsBeatPoint() const { return mType != NotePointType::CheckPoint; }
    bool IsEnter(float t) const {
        return beginTime - offsetTime < t && t < endTime + offsetTimeEnd;
    }
    bool IsNear(float t) const {
        return beginTime - offsetTime < t && t < beginTime + offsetTimeEnd;
    }
    bool IsMissBegin(float t) const { return t > beginTime + offsetTimeEnd; }
    bool IsOver(float t, float offset) const { return t > endTime + offset; }
    bool IsPassed(float t) const { return t > endTime + offsetTimeEnd; }
    bool IsExitEnd(float t) const {
        return endTime - offsetTimeEnd < t && t < endTime + offsetTimeEnd;
    }
    bool IsJustEnterPerfect(float t) const;
    // The same at a known run speed (units/s), for scans over the whole chart.
    bool IsJustEnterPerfect(float t, float speed) const {
        return speed > 0 && t > beginTime - perfectDistance / speed;
    }
    bool IsLongPress() const;  // a normal note with a span
    bool IsSuccess(float t) const;

    // ---- actions ----
    void OnTouch(float t, int phase);
    NoteBeatState JudgeBeatState(float t, bool isStart);
    int GetScore(NotePointType pointType, NoteBeatState state);
    void SetHit(bool hit);
    void SetMiss(float t);
    void SetInvincibleClick();
    void TransformIt(float t);
    void BossMove(bool needMove, float t);
    void BossHitted(float t);
    void BossOver(float t);
    void BombExplode();
    bool IsActiveCheckPoint(float t);
    void SetObject(ObjectId go);
    void Reset(bool needReduceScore);
    void Discard();
    // The Perfect range from the scene's rate in thousandths (below 0: the plain range).
    void ResetNotePointPerfectArea(int perfectAreaRate);
    // The same from the playing song's scene.
    void ResetNotePointPerfectArea();
    void SetNotePointPerfectAreaExpand();
    int GetBeatNum() const;
    glm::vec3 GetNormalPointPos(float t) const;
    void PlaySound() const;
    void Process() {}

  private:
    void DoBeatStateEvent(NoteBeatState state, float t);
    void NotifyBeatState(NoteBeatState state) const;
    void SendMissEvent() const;
};

}  // namespace qv::game
