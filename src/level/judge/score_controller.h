#pragma once
// What a run counts, as the windows and the notes ask for it: score, the
// fever gauge and the fever itself, the Perfect combo, gems, stars, misses
// and lives, the run's buffs, and the end statistics the results screen
// reads. The lives and the fever are the run model's (RunModel::current():
// the live level's); this answers for them. The score, the counters and the
// buffs are still kept here, one per game across levels; the level resets
// them at set-up and before every run.
//
// The HUD hears of every change on the "Level" bus: "LevelUpdateText" (the
// score, a ScoreNow), "BuffAddScore" ("D_+", "S_+" or "N_+" and the points),
// "LevelReduceHp" ("lives/total"), "BuffMissToNormal" and "LevelFeverRate"
// (a FeverGaugeNow; level/hud/level_payloads.h).

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "level/judge/buff.h"
#include "level/run/game_fixed_data.h"

namespace qv::game {

class NotePoint;

class ScoreController : public MonoSingleton<ScoreController> {
  public:
    static constexpr int kDisplayPlain = 0;
    static constexpr int kDisplayDiamond = 1;
    static constexpr int kDisplayStar = 2;
    static constexpr int kDisplayBonus = 3;

    int score = 0;
    int perfectCombo = 0;  // Perfects of the run; Goods and misses leave it
    int DiamondGainCount = 0;
    int StarCount = 0;
    int AllPerfectNum = 0;  // summed from the notes at the end
    float Accuracy = 0;     // AllPerfectNum / AllBeatNoteNum, at the end
    GameFixedData fixedData;
    float GameProgress = 0;        // 0 to 1, as last computed
    float ScoreFeverMultiple = 2;  // note points during fever
    int MissCount = 0;             // normal notes passed untouched, forgiven ones included
    std::vector<std::unique_ptr<Buff>> buffs;  // in the order added
    int preWeaponId = 0;                       // the weapon whose buffs are in the list

    int Score() const { return score; }
    // The fever gauge, 0 to Fever_Need_Perfect_Num.
    int perfectNumToActiveFever() const;
    bool isInFever() const;
    // s of play until the running fever ends.
    float feverTimeLeft() const;
    int lifeNum() const;       // lives left
    int TotalLifeNum() const;  // lives at full health
    int PerfectCombo() const { return perfectCombo; }

    // ---- score and counters ----
    void ModifyScore(int delta, int deltaRenderType);
    void ModifyPerfectCombo(bool isPerfect, bool needClear);
    void ReducePerfectCombo(int num) { perfectCombo -= num; }
    void ModifyStarCount(int delta) { StarCount += delta; }
    void ModifyDiamondCount(int delta) { DiamondGainCount += delta; }
    void SetStarsPos(int index, float value);

    // ---- fever ----
    void ModifyPerfectNum(int delta);
    void DoFever();
    // Moves a running fever on by `deltaTime` s of play; at its end the
    // buffs hear Fever_End and the gauge empties.
    void AdvanceFever(float deltaTime);
    // Ends a running fever before its time (revive, run end).
    void CloseFever();
    void PerfectNumClear();

    // ---- lives ----
    void ResumeLife(int num);
    void AddTotalLife(int num);
    // One life, or all of them (`seckill`); true when none is left.
    bool LifeNumReduce(bool seckill);

    // ---- run set-up and end ----
    void InitData();
    void ResetData();
    float GetGameProgress();
    void SetGameProgress(float num);
    void GameOverStatistics();

    // ---- buffs ----
    void InitBuff();
    void ReplaceWeaponBuff();
    void ClearBuff();
    void TriggerBuff(BuffTriggerType triggerType, NotePoint* nPoint);
    int RemoveBuffAndGetIndex(int i);
    // Adds a buff at the end of the list (the weapon's and the scene's).
    void AddBuff(std::unique_ptr<Buff> buff);
    const Buff* FindBuff(int id) const;

    // Duration buffs lose the frame's scaled time.
    void onStep() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void sendLevel(std::string_view type, std::any data = {}) const;
    static bool callHook(Buff& buff, BuffTriggerType triggerType, NotePoint* nPoint);
};

}  // namespace qv::game
