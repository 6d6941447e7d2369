/*
 * Implements what each buff does to a note or to the shared rules of a run. Many hooks run in the
 * middle of a note's judgement, so they edit fields the note reads right after: tempState,
 * PointTypeRate, beatState, bossScoreRate. Buffs that change a shared value save it in OnCreate
 * and write it back in OnClose, so the two calls must be paired. Misses and bombs are forgiven
 * through Forgive.
 */
#include "level/judge/buffs.h"

#include "core/messages.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/character/unit_manager.h"
#include "level/judge/note_judge.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/note_point.h"

namespace qv::game {
namespace {

constexpr int kEndlessMode = 2;
constexpr const char* kInvincibleEffect = "InvincibleFX";

// No controller counts as no fever.
bool inFever() {
    const ScoreController* sc = ScoreController::existing();
    return sc && sc->isInFever();
}

float thousandths(int value) {
    return static_cast<float>(value) / ConstantData::BuffData_Amplify;
}

void showRunnerBuffEffect(bool shown) {
    Player* player = UnitManager::Instance().GetPlayer();
    if (UnitInfo* info = player ? player->GetUnitInfo() : nullptr)
        info->ShowBuffEffect(kInvincibleEffect, shown);
}

}  // namespace

// GetScore multiplies by PointTypeRate right after this hook, so 1 keeps the Perfect or Good
// points in full.
void DiamondAddScoreBuff::OnDiamondCalculate(NotePoint& nPoint) {
    nPoint.PointTypeRate = 1;
    nPoint.buffAddScoreType = ScoreController::kDisplayDiamond;
    DoLifeCount();
}

void StarAddScoreBuff::OnStarCalculate(NotePoint& nPoint) {
    nPoint.PointTypeRate = 1;
    nPoint.buffAddScoreType = ScoreController::kDisplayStar;
    DoLifeCount();
}

void FeverExtendBuff::OnCreate() {
    // Saved before the change; data of 2000 then adds 2 seconds.
    orignalFever = ConstantData::Fever_Time();
    ConstantData::Fever_Time() += thousandths(EffectData());
}

void FeverExtendBuff::OnClose() {
    ConstantData::Fever_Time() = orignalFever;
}

// Runs between the distance test and DoBeatStateEvent, so the combo, the pop-up and the points all
// take the raised state. Only a Good that is raised spends a use.
void NormalToPerfectBuff::OnJudgeBeatState(NotePoint& nPoint) {
    if (nPoint.tempState != NoteBeatState::Good) return;
    nPoint.tempState = NoteBeatState::Perfect;
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::BuffNormalToPerfect);
    nPoint.buffAddScoreType = ScoreController::kDisplayBonus;
    DoLifeCount();
}

void MissToNormalBuff::OnMiss(NotePoint& nPoint) {
    Forgive(nPoint, false);
    DoLifeCount();
}

void FeverInvincibleBuff::OnMiss(NotePoint& nPoint) {
    // A miss outside a fever is left as it is and spends no use.
    if (!inFever()) return;
    Forgive(nPoint, false);
    DoLifeCount();
}

void FeverInvincibleBuff::OnBombExplode(NotePoint& nPoint) {
    if (!inFever()) return;
    Forgive(nPoint, true);
    DoLifeCount();
}

void FeverInvincibleBuff::OnFeverStart() {
    showRunnerBuffEffect(true);
}

void FeverInvincibleBuff::OnFeverEnd() {
    showRunnerBuffEffect(false);
}

void FeverAddScoreBuff::OnCreate() {
    ScoreController& sc = ScoreController::Instance();
    originalFeverMultiply = sc.ScoreFeverMultiple;
    // Data of 1500 turns a multiple of 2 into 3.
    sc.ScoreFeverMultiple = sc.ScoreFeverMultiple * thousandths(EffectData());
}

void FeverAddScoreBuff::OnClose() {
    if (ScoreController* sc = ScoreController::existing())
        sc->ScoreFeverMultiple = originalFeverMultiply;
}

void FeverAddScoreBuff::OnJudgeBeatState(NotePoint& nPoint) {
    // Only the display type is set here; the extra points come from the raised multiple in
    // GetScore.
    if (inFever()) nPoint.buffAddScoreType = ScoreController::kDisplayBonus;
}

void PerfectExpandBuff::OnCreate() {
    originalPerfectMultiply = ConstantData::perfectAreaSizeRate();
    ConstantData::perfectAreaSizeRate() *= thousandths(EffectData());
    // Each note multiplies its range by the rate, so the rate has to be set first.
    NoteJudge::ExpandNotePointPerfectArea();
}

void PerfectExpandBuff::OnClose() {
    ConstantData::perfectAreaSizeRate() = originalPerfectMultiply;
    // Once the level is gone there are no notes or panels left to reset.
    if (GameScene::Instance()) NoteJudge::ResetNotePointPerfectArea();
}

void NotMissBeforeFirstCheckPointBuff::OnMiss(NotePoint& nPoint) {
    const GameScene* scene = GameScene::Instance();
    // A CheckPointTime of -1 means no checkpoint has been passed yet; no use is counted.
    if (scene && scene->State().CheckPointTime == -1) Forgive(nPoint, false);
}

void BossAddScoreBuff::OnBossCollect(NotePoint& nPoint) {
    // BossHitted reads the rate right after this trigger, and the note keeps it until Reset.
    nPoint.bossScoreRate = thousandths(EffectData());
}

void BombNotDeadBuff::OnBombExplode(NotePoint& nPoint) {
    Forgive(nPoint, true);
    DoLifeCount();
}

void GuardBuff::OnMiss(NotePoint& nPoint) {
    if (!applies()) return;
    Forgive(nPoint, false);
    DoLifeCount();
}

void GuardBuff::OnBombExplode(NotePoint& nPoint) {
    if (!applies()) return;
    Forgive(nPoint, true);
    DoLifeCount();
}

bool YTBNotDead::applies() const {
    const auto& song = DataManager::PlaySong();
    return song && song->IsVideoSong();
}

bool EndlessNotDead::applies() const {
    const auto& song = DataManager::PlaySong();
    return song && song->ModeType() == kEndlessMode;
}

}  // namespace qv::game
