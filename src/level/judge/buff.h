#pragma once
// A buff: a small rule of a run that changes how it scores or forgives, set
// up by a row of "BuffData". The score controller owns the run's buffs, hands
// every trigger of the run to each of them in order and removes them when
// their life is spent. Subclasses override the hooks they need; the base
// only knows the score-rate rule of a Perfect.

#include <memory>

#include "data/buff_data.h"

namespace qv::game {

class NotePoint;

enum class BuffTriggerType : int {
    Perfect_Collect = 0,
    Diamond_Collect = 1,
    Star_Collect = 2,
    Point_Fever_Collect = 3,
    Fever_End = 4,
    Fever_Start = 5,
    Miss = 6,
    Judge_Normal = 7,
    Create = 8,
    Boss_Collect = 9,
    Bomb_Explode = 10,
    LeftAreaLongPressDown = 90,
    LeftAreaLongPressUp = 91,
    RightAreaLongPressDown = 92,
    RightAreaLongPressUp = 93,
    LeftAreaDown = 94,
    RightAreaDown = 95,
    GameOver = 100,
    BpmEvent = 101,
};

enum class BuffEffectType : int { Score_Rate = 0, Other = 999 };
enum class BuffLifeType : int { Forever = 0, Count = 1, Duration = 2 };

class Buff {
  public:
    explicit Buff(const BuffData& row);
    virtual ~Buff() = default;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    int ID() const { return buffData.Id; }
    BuffTriggerType TriggerType() const { return mTriggerType; }
    BuffEffectType EffectType() const { return mEffectType; }
    BuffLifeType LifeType() const { return mLifeType; }
    int EffectData() const { return mEffectData; }
    void SetEffectData(int value) { mEffectData = value; }

    int LifeData = 0;        // uses left (Count)
    float LifeDuration = 0;  // time left (Duration), s
    BuffData buffData;       // the row

    // Score_Rate: the score scaled by EffectData thousandths, truncated;
    // any other effect leaves it.
    int BaseCalculate(int score) const;
    // One use of a Count buff.
    void DoLifeCount();

    // ---- hooks, one per trigger ----
    virtual void OnCreate() {}
    virtual void OnPerfectCalculate(NotePoint& nPoint);
    virtual void OnDiamondCalculate(NotePoint&) {}
    virtual void OnStarCalculate(NotePoint&) {}
    virtual void OnFeverCalculate(NotePoint&) {}
    virtual void OnMiss(NotePoint&) {}
    virtual void OnJudgeBeatState(NotePoint&) {}
    virtual void OnFeverStart() {}
    virtual void OnFeverEnd() {}
    virtual void OnLeftAreaLongPressDown(NotePoint&) {}
    virtual void OnLeftAreaLongPressUp() {}
    virtual void OnRightAreaLongPressDown(NotePoint&) {}
    virtual void OnRightAreaLongPressUp() {}
    virtual void OnLeftAreaDown(NotePoint&) {}
    virtual void OnRightAreaDown(NotePoint&) {}
    virtual void OnGameOver() {}
    virtual void OnBombExplode(NotePoint&) {}
    virtual void OnClose() {}
    virtual void OnBossCollect(NotePoint&) {}
    virtual void OnBpmEvent() {}

  protected:
    // Forgives the note's miss (to Good) or bomb (to None): no pop-up, and
    // the HUD hears "BuffMissToNormal".
    static void Forgive(NotePoint& nPoint, bool isBomb);

  private:
    BuffTriggerType mTriggerType;
    BuffEffectType mEffectType;
    BuffLifeType mLifeType;
    int mEffectData;
};

// Makes the buff of an id with its row of "BuffData". An id without a row
// throws std::invalid_argument naming it: weapons and scenes must only list
// buffs the table has.
class BuffFactory {
  public:
    static std::unique_ptr<Buff> CreateBuff(int buffId);
    // The same from a row at hand (its Id picks the class).
    static std::unique_ptr<Buff> CreateBuff(const BuffData& row);
};

}  // namespace qv::game
