/*
 * Keeps a run's score, counters and buffs, and passes questions about fever and lives on to
 * RunModel::current(). InitData zeroes the chart's figures and calls ResetData, which clears the
 * counters and the buff list; InitBuff must come after that, or its buffs would be closed again.
 * During play TriggerBuff hands each event to the buffs in list order, and onStep runs down the
 * timed ones. GameOverStatistics closes the buffs and then works out progress and accuracy.
 */
#include "level/judge/score_controller.h"

#include <algorithm>
#include <string>

#include "core/messages.h"
#include "data/account.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/song_data.h"
#include "data/weapon_data.h"
#include "level/hud/level_payloads.h"
#include "level/judge/note_judge.h"
#include "level/judge/run_model.h"
#include "level/judge/scene_buffs.h"
#include "level/run/game_scene.h"
#include "level/run/note_point.h"

namespace qv::game {
namespace {

const char* scorePrefix(int kind) {
    switch (kind) {
        case ScoreController::kDisplayDiamond:
            return "D_+";
        case ScoreController::kDisplayStar:
            return "S_+";
        case ScoreController::kDisplayBonus:
            return "N_+";
        default:
            return nullptr;
    }
}

std::vector<int> weaponBuffIds(int weaponId) {
    const WeaponData* weapon = WeaponDataManager::Instance().GetItem(weaponId);
    return weapon ? weapon->GetBuffIds() : std::vector<int>{};
}

int selectedWeaponId() {
    const Account* account = DataManager::mAccount();
    return account ? account->SelectedWeaponId() : Account::kDefaultWeaponId;
}

}  // namespace

void ScoreController::sendLevel(std::string_view type, std::any data) const {
    GlobalFunc::SendMessage(this, kFilterLevel, type, std::move(data));
}

// ---- score and counters ----

void ScoreController::ModifyScore(int delta, int deltaRenderType) {
    // The total is sent on every call, even with a delta of 0 or below; the added points are sent
    // only for a gain whose kind has a prefix. A delta of 50 with kDisplayStar sends "S_+50",
    // while kDisplayPlain sends none.
    score += delta;
    sendLevel(EMessageType::LevelUpdateText, ScoreNow{score});
    if (delta <= 0) return;
    if (const char* prefix = scorePrefix(deltaRenderType))
        sendLevel(EMessageType::BuffAddScore,
                  AddedPoints{std::string(prefix) + std::to_string(delta)});
}

void ScoreController::ModifyPerfectCombo(bool isPerfect, bool needClear) {
    // The clear comes last, so a call with both flags set ends at 0.
    if (isPerfect) ++perfectCombo;
    if (needClear) perfectCombo = 0;
}

void ScoreController::SetStarsPos(int index, float value) {
    if (index >= 0 && index < static_cast<int>(fixedData.starValue.size()))
        fixedData.starValue[static_cast<std::size_t>(index)] = value;
}

// ---- fever ----

int ScoreController::perfectNumToActiveFever() const {
    return RunModel::current().fever().gauge();
}

bool ScoreController::isInFever() const {
    return RunModel::current().fever().running();
}

float ScoreController::feverTimeLeft() const {
    return RunModel::current().fever().timeLeft();
}

void ScoreController::ModifyPerfectNum(int delta) {
    RunModel::current().fever().fill(delta);
}

void ScoreController::DoFever() {
    RunModel::current().fever().start();
}

void ScoreController::AdvanceFever(float deltaTime) {
    RunModel::current().fever().advance(deltaTime);
}

void ScoreController::CloseFever() {
    RunModel::current().fever().close();
}

void ScoreController::PerfectNumClear() {
    RunModel::current().fever().clear();
}

// ---- lives ----

int ScoreController::lifeNum() const {
    return RunModel::current().lives().left();
}

int ScoreController::TotalLifeNum() const {
    return RunModel::current().lives().total();
}

void ScoreController::ResumeLife(int num) {
    RunModel::current().lives().resume(num);
}

void ScoreController::AddTotalLife(int num) {
    RunModel::current().lives().raiseTotal(ConstantData::totalReviveLifeNum(), num);
}

bool ScoreController::LifeNumReduce(bool seckill) {
    return RunModel::current().lives().lose(seckill);
}

// ---- run set-up and end ----

void ScoreController::InitData() {
    // These belong to the chart and not to one run, so they are zeroed here, and ResetData leaves
    // them alone for a replay of the same chart.
    fixedData.starValue = {0, 0, 0};
    fixedData.AllBeatNoteNum = 0;
    ResetData();
}

void ScoreController::ResetData() {
    MissCount = 0;
    RunModel::current().fever().reset();
    RunModel::current().resumeRun(0);  // the fever's clock starts over
    score = 0;
    StarCount = 0;
    AllPerfectNum = 0;
    perfectCombo = 0;
    DiamondGainCount = 0;
    const auto& song = DataManager::PlaySong();
    const int hp = song ? song->HP : 1;
    // A run has at least one life. HP 3 gives three lives and a health bar; HP 0 gives one life
    // and no bar; without a song hp is 1, so there is one life with the bar.
    const int lives = hp < 1 ? 1 : hp;
    ConstantData::isNeedShowHpBar() = hp >= 1;
    ConstantData::totalReviveLifeNum() = lives;
    RunModel::current().lives().reset(lives);
    ClearBuff();
}

float ScoreController::GetGameProgress() {
    const GameScene* scene = GameScene::Instance();
    const float end = scene ? scene->GetEndPointTime() : 0;
    // Before a chart exists there is no progress to report.
    GameProgress = end > 0 ? std::min(scene->State().mPassedTime / end, 1.0f) : 0;
    return GameProgress;
}

void ScoreController::SetGameProgress(float num) {
    GameProgress = std::min(num, 1.0f);
}

// Call it once per run: AllPerfectNum is added to, not set, and ResetData is what zeroes it. 90
// Perfects in a chart of 120 beat notes give an accuracy of 0.75.
void ScoreController::GameOverStatistics() {
    ClearBuff();
    GetGameProgress();
    RunModel::current().fever().halt();
    if (const std::vector<NotePoint>* notes = NoteJudge::LevelNotes())
        AllPerfectNum += NoteJudge::GetNotePointPerfectNum(*notes);
    // A chart without beat notes has no accuracy to speak of.
    Accuracy = fixedData.AllBeatNoteNum > 0 ? static_cast<float>(AllPerfectNum) /
                                                  static_cast<float>(fixedData.AllBeatNoteNum)
                                            : 0;
}

// ---- buffs ----

void ScoreController::InitBuff() {
    // Setting preWeaponId first makes ReplaceWeaponBuff take out and add the same ids, so a
    // repeated call does not double them. The scene's buffs have no such check and need an emptied
    // list.
    preWeaponId = selectedWeaponId();
    ReplaceWeaponBuff();
    const auto& song = DataManager::PlaySong();
    if (!song) return;
    for (int id : SceneBuffIds(song->Scene)) AddBuff(BuffFactory::CreateBuff(id));
}

// Removal goes by id and takes the first match, one for each listed id. The new buffs go to the
// end of the list, behind the scene's if those are already there.
void ScoreController::ReplaceWeaponBuff() {
    for (const int id : weaponBuffIds(preWeaponId)) {
        const auto it = std::ranges::find_if(buffs, [id](const auto& b) { return b->ID() == id; });
        if (it == buffs.end()) continue;
        RemoveBuffAndGetIndex(static_cast<int>(it - buffs.begin()));
    }
    for (const int id : weaponBuffIds(selectedWeaponId())) AddBuff(BuffFactory::CreateBuff(id));
}

void ScoreController::ClearBuff() {
    // Closing may reach back into the list (a buff ending a fever), so the
    // list is taken out first.
    std::vector<std::unique_ptr<Buff>> closing = std::move(buffs);
    buffs.clear();
    // A trigger raised from OnClose no longer reaches the buffs being closed. They are freed when
    // `closing` goes out of scope, after the last OnClose.
    for (auto& buff : closing) buff->OnClose();
}

void ScoreController::AddBuff(std::unique_ptr<Buff> buff) {
    if (buff) buffs.push_back(std::move(buff));
}

// The list keeps ownership, so the pointer holds only until that buff is removed. With equal ids
// the first added wins.
const Buff* ScoreController::FindBuff(int id) const {
    for (const auto& buff : buffs)
        if (buff->ID() == id) return buff.get();
    return nullptr;
}

// Returns the index before the removed one, so that the caller's ++i lands on the buff that moved
// up: removing 2 of four returns 1, and the next turn visits 2, which was 3. OnClose runs after
// the erase, while `removed` still keeps the buff alive.
int ScoreController::RemoveBuffAndGetIndex(int i) {
    if (i < 0 || i >= static_cast<int>(buffs.size())) return i - 1;
    std::unique_ptr<Buff> removed = std::move(buffs[static_cast<std::size_t>(i)]);
    buffs.erase(buffs.begin() + i);
    removed->OnClose();
    return i - 1;
}

// The result is false only when a hook that works on a note gets none. Create reaches no hook here
// and still counts as handled.
bool ScoreController::callHook(Buff& buff, BuffTriggerType triggerType, NotePoint* nPoint) {
    // Hooks that work on a note need one; a trigger raised without a note
    // reaches only the note-less hooks.
    switch (triggerType) {
        case BuffTriggerType::Fever_Start:
            buff.OnFeverStart();
            return true;
        case BuffTriggerType::Fever_End:
            buff.OnFeverEnd();
            return true;
        case BuffTriggerType::LeftAreaLongPressUp:
            buff.OnLeftAreaLongPressUp();
            return true;
        case BuffTriggerType::RightAreaLongPressUp:
            buff.OnRightAreaLongPressUp();
            return true;
        case BuffTriggerType::GameOver:
            buff.OnGameOver();
            return true;
        case BuffTriggerType::BpmEvent:
            buff.OnBpmEvent();
            return true;
        case BuffTriggerType::Create:
            return true;
        default:
            break;
    }
    if (!nPoint) return false;
    NotePoint& n = *nPoint;
    switch (triggerType) {
        case BuffTriggerType::Perfect_Collect:
            buff.OnPerfectCalculate(n);
            break;
        case BuffTriggerType::Diamond_Collect:
            buff.OnDiamondCalculate(n);
            break;
        case BuffTriggerType::Star_Collect:
            buff.OnStarCalculate(n);
            break;
        case BuffTriggerType::Point_Fever_Collect:
            buff.OnFeverCalculate(n);
            break;
        case BuffTriggerType::Miss:
            buff.OnMiss(n);
            break;
        case BuffTriggerType::Judge_Normal:
            buff.OnJudgeBeatState(n);
            break;
        case BuffTriggerType::Boss_Collect:
            buff.OnBossCollect(n);
            break;
        case BuffTriggerType::Bomb_Explode:
            buff.OnBombExplode(n);
            break;
        case BuffTriggerType::LeftAreaLongPressDown:
            buff.OnLeftAreaLongPressDown(n);
            break;
        case BuffTriggerType::RightAreaLongPressDown:
            buff.OnRightAreaLongPressDown(n);
            break;
        case BuffTriggerType::LeftAreaDown:
            buff.OnLeftAreaDown(n);
            break;
        case BuffTriggerType::RightAreaDown:
            buff.OnRightAreaDown(n);
            break;
        default:
            break;
    }
    return true;
}

void ScoreController::TriggerBuff(BuffTriggerType triggerType, NotePoint* nPoint) {
    for (int i = 0; i < static_cast<int>(buffs.size()); ++i) {
        Buff& buff = *buffs[static_cast<std::size_t>(i)];
        callHook(buff, triggerType, nPoint);
        // A hook may have cleared the list (a buff ending the run).
        if (i >= static_cast<int>(buffs.size()) ||
            buffs[static_cast<std::size_t>(i)].get() != &buff)
            break;
        // Reading `buff` has to wait for the list check above, as a removed buff is gone. A Count
        // buff goes after its hook has run; this loop does not lower LifeData itself.
        if (buff.LifeType() == BuffLifeType::Count && buff.LifeData < 1)
            i = RemoveBuffAndGetIndex(i);
    }
}

void ScoreController::onStep() {
    const float dt = time().deltaTime;
    for (int i = 0; i < static_cast<int>(buffs.size()); ++i) {
        Buff& buff = *buffs[static_cast<std::size_t>(i)];
        if (buff.LifeType() != BuffLifeType::Duration) continue;
        buff.LifeDuration -= dt;
        // A buff with 0.01 s left at a frame of 0.02 s drops to -0.01 and is closed in this same
        // frame.
        if (buff.LifeDuration <= 0) i = RemoveBuffAndGetIndex(i);
    }
}

void ScoreController::onDestroy() {
    // Shared values the buffs changed go back with the game's end.
    ClearBuff();
    MonoSingleton::onDestroy();
}

std::unique_ptr<Component> ScoreController::clone() const {
    // A clone starts from the default values; score, counters and the owned buffs are not carried
    // over.
    return std::make_unique<ScoreController>();
}

}  // namespace qv::game
