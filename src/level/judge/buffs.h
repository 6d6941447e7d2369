#pragma once
// The buffs of the weapons: points for diamonds, stars, bosses and fever,
// Goods turned Perfect, forgiven misses and bombs, a longer fever and a wider
// Perfect range. Shared values a buff changes are restored when it closes.

#include "level/judge/buff.h"

namespace qv::game {

class DiamondAddScoreBuff : public Buff {
  public:
    using Buff::Buff;
    void OnDiamondCalculate(NotePoint& nPoint) override;
};

class StarAddScoreBuff : public Buff {
  public:
    using Buff::Buff;
    void OnStarCalculate(NotePoint& nPoint) override;
};

class FeverExtendBuff : public Buff {
  public:
    using Buff::Buff;
    void OnCreate() override;
    void OnClose() override;
    float orignalFever = 0;  // s
};

class NormalToPerfectBuff : public Buff {
  public:
    using Buff::Buff;
    void OnJudgeBeatState(NotePoint& nPoint) override;
};

class MissToNormalBuff : public Buff {
  public:
    using Buff::Buff;
    void OnMiss(NotePoint& nPoint) override;
};

class FeverInvincibleBuff : public Buff {
  public:
    using Buff::Buff;
    void OnMiss(NotePoint& nPoint) override;
    void OnBombExplode(NotePoint& nPoint) override;
    void OnFeverStart() override;
    void OnFeverEnd() override;
};

class FeverAddScoreBuff : public Buff {
  public:
    using Buff::Buff;
    void OnCreate() override;
    void OnClose() override;
    void OnJudgeBeatState(NotePoint& nPoint) override;
    float originalFeverMultiply = 0;
};

class PerfectExpandBuff : public Buff {
  public:
    using Buff::Buff;
    void OnCreate() override;
    void OnClose() override;
    float originalPerfectMultiply = 1;
};

class NotMissBeforeFirstCheckPointBuff : public Buff {
  public:
    using Buff::Buff;
    void OnMiss(NotePoint& nPoint) override;
};

class BossAddScoreBuff : public Buff {
  public:
    using Buff::Buff;
    void OnBossCollect(NotePoint& nPoint) override;
};

class BombNotDeadBuff : public Buff {
  public:
    using Buff::Buff;
    void OnBombExplode(NotePoint& nPoint) override;
};

// Forgives misses and bombs while `applies()`; each forgiveness is a use.
class GuardBuff : public Buff {
  public:
    using Buff::Buff;
    void OnMiss(NotePoint& nPoint) override;
    void OnBombExplode(NotePoint& nPoint) override;

  protected:
    virtual bool applies() const = 0;
};

// In a video song.
class YTBNotDead : public GuardBuff {
  public:
    using GuardBuff::GuardBuff;

  protected:
    bool applies() const override;
};

// In the endless mode.
class EndlessNotDead : public GuardBuff {
  public:
    using GuardBuff::GuardBuff;

  protected:
    bool applies() const override;
};

}  // namespace qv::game
