// How a run ends and what may follow: the end at the path's end, by lost
// lives or by quitting; the end camera and firework; the results; the revive
// that rewinds to a checkpoint; the replay in place; the look of a fever;
// the reward flyers; the endless rounds; and the "Level" messages the level
// driver hears.

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/game_context.h"
#include "core/gold_finger_manager.h"
#include "core/messages.h"
#include "core/provided.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "data/scene_data.h"
#include "data/song_data.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/hud/in_game_wnd.h"
#include "level/hud/level_payloads.h"
#include "level/hud/revive_wnd.h"
#include "level/judge/note_judge.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/pre_level_opener.h"
#include "level/run/results_window.h"
#include "level/scenery/chase_camera.h"
#include "level/scenery/ground_controller.h"
#include "level/scenery/scene_object_maker.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/base/message_dispatcher.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "resources/const.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/open_ad_manager.h"
#include "ui/level_video.h"
#include "ui/open_window.h"
#include "ui/sound.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

constexpr float kDeathPause = 2.5f;        // s between a death and the revive offer
constexpr float kMusicFade = 2;            // s
constexpr float kEndCameraNear = 2;        // world units
constexpr float kEndCameraHold = 3;        // s
constexpr float kEndCameraLongest = 8;     // s: an end camera that never arrives goes on
constexpr float kRoundBanner = 3;          // s of the round banner before the next round
constexpr float kReviveRewind = 2;         // s before the death, in the revive bucket
constexpr float kEndlessLaterStep = 0.4f;  // share of the hard speed per star after round 1
const glm::vec3 kFeverPlace{11.7f, -2.3f, -54.9f};
const glm::vec3 kFeverPlaceWide{11.7f, -2.8f, -56.4f};  // scene 2010
const glm::vec3 kFeverTilt{69.10001f, 0, 0};            // degrees
constexpr int kWideFeverScene = 2010;
constexpr int kInkWashScene = 2012;
constexpr float kFireworkFirst = 2.3f;  // s from the end to the first firework

bool hasWindowTemplate(std::string_view name) {
    return GameContext::current().templates().exists("ui/" + std::string(name));
}

bool resultsOpen() {
    const ResultsWindow* results = provided<ResultsWindow>("GameScene::InfinityTransitionRout");
    return results && results->IsOpen();
}

// The revive rewind of the run path: notes behind the runner and inside the
// protection window pass untouched, notes judged beyond it can be played
// again, and the note objects beyond the window are made anew as the runner
// comes near.
void ResumeObstacles(RunPathController& path, float offsetTime) {
    ScoreController& sc = ScoreController::Instance();
    const float protectedTo = path.mIntroDistance + path.GetDistance(path.PosTimer() + offsetTime);
    const float runner = path.Position();
    std::vector<NotePoint>& notes = path.GetAllLinePoints();
    int lastKept = -1;
    bool beyond = false;
    for (std::size_t j = 0; j < notes.size(); ++j) {
        NotePoint& note = notes[j];
        if (note.distance <= runner) {
            note.Discard();
            lastKept = static_cast<int>(j);
            continue;
        }
        if (note.beatState != NoteBeatState::None) {
            const bool takenDiamond =
                note.mType == NotePointType::Diamond &&
                (note.beatState == NoteBeatState::Perfect || note.beatState == NoteBeatState::Good);
            // A diamond taken inside the window stays taken: Reset gives it back.
            if (takenDiamond && note.distance < protectedTo) sc.ModifyDiamondCount(1);
            note.Reset(true);
        }
        if (note.distance < protectedTo) {
            note.Discard();
            lastKept = static_cast<int>(j);
            continue;
        }
        if (!beyond) beyond = true;
    }
    // Only the notes beyond the window are placed again; a revive near the
    // end, with none beyond it, respawns nothing.
    path.loadedObstascleId = std::min(lastKept, path.loadedObstascleId);
    // The runner went back: the road units of where it fell are dropped and
    // laid again around the checkpoint.
    path.ClearRoadUnits();
    path.LoadRoad();
}

}  // namespace

// ---- the "Level" listeners ----

void GameScene::AddLevelListeners() {
    const ListenerOwner owner(this);
    auto on = [&](std::string_view type, MessageHandler handler) {
        // Heard from the moment the level exists: the pre-level window may
        // start the run in the same frame.
        GlobalFunc::addListener(type, kFilterLevel, owner, std::move(handler),
                                ListenerTiming::Immediate);
    };
    on(EMessageType::LevelStart, [this](const Message&) { OnPlayGame(); });
    on(EMessageType::LevelRePlay, [this](const Message& m) {
        // Without its mode the replay asks for nothing the run can do.
        const ReplayMode* mode = m.get<ReplayMode>();
        OnReplayGame(mode ? (mode->hard ? 1 : 0) : -1);
    });
    on(EMessageType::LevelRevive, [this](const Message&) { OnReviveGame(); });
    on(EMessageType::LevelResume, [this](const Message&) { OnResumeGame(); });
    on(EMessageType::LevelGameOverDirectly, [this](const Message&) { GameOverDirectly(); });
}

void GameScene::RemoveLevelListeners() {
    GlobalFunc::removeListeners(ListenerOwner(this));
}

// ---- run end ----

void GameScene::FinishLevel() {
    if (state_.isEnd) return;
    state_.isSuccess = true;
    endRoutine_ = startRoutine(*this, EndGame(false, false, false));
    sendLevel(EMessageType::LevelActiveFeverIcon, Shown{false});
}

void GameScene::GameMiss(bool isBomb) {
    // The lives ran out once; a later report of the same run is ignored.
    if (state_.isEnd) return;
    endRoutine_ = startRoutine(*this, EndGame(false, true, isBomb));
    if (state_.deltaSpeed > 0)
        AnalyticHelper::FireEvent(Event_Type::miss_endless,
                                  AnalyticParams{{"speed", std::to_string(state_.mRunSpeed)}});
}

void GameScene::GameOverDirectly() {
    state_.canMove = false;
    if (mPlayer) mPlayer->ResumeAnimation();
    state_.CheckPointTime = -1;
    endRoutine_.stop();
    endRoutine_ = startRoutine(*this, EndGame(true, false, false));
}

Routine GameScene::EndGame(bool isClickClose, bool needShowRevive, bool isBomb) {
    sendLevel(EMessageType::LevelActivePauseBtn, Shown{false});
    state_.IsPlaying = false;
    state_.isEnd = true;
    startRoutine_.stop();
    resumeRoutine_.stop();
    EndRoundTransition();
    world().setTimeScale(1);
    if (LevelVideoWindow* video = ExistingLevelVideo("GameScene")) {
        if (state_.isSuccess)
            video->FadeOutV();
        else
            video->HidePage();
    }
    FeverClose();
    ScoreController::Instance().TriggerBuff(BuffTriggerType::GameOver, nullptr);
    PublishRunView();
    if (isClickClose) {
        ShowGameOver();
        co_return;
    }
    if (needShowRevive) {
        if (GroundController* ground = mGroundController.get()) ground->StopRun();
        GlobalFunc::StopMusic();
        if (mPlayer) {
            mPlayer->StopRun();
            mPlayer->SetMissState(isBomb);
            mPlayer->FadeInOutClickPanel(false);
        }
        state_.canMove = false;
        co_await waitSeconds(kDeathPause);
        if (DataManager::isReviveNear() || state_.CheckPointTime > 0)
            ShowRevive();
        else
            ShowGameOver();
        co_return;
    }
    co_await EndGameEvents();
}

Routine GameScene::EndGameEvents() {
    BackSetCameraMotionTransform();
    if (SoundManager* sound = SoundManager::existing()) sound->FadeOutMusic(kMusicFade);
    if (DataManager::IsNeedTutorial()) {
        co_await waitSeconds(kMusicFade);
        ScoreController::Instance().GameOverStatistics();
        if (mPlayer) mPlayer->StopRun();
        if (GroundController* ground = mGroundController.get()) ground->StopRun();
        ShowTutorialEnd();
        co_return;
    }
    if (mPlayer) mPlayer->PlayRun(state_.mRunSpeed * 0.5f);
    if (GroundController* ground = mGroundController.get()) ground->StopRun();
    MusicNoteAniamtion(true);
    co_await EndPointCameraAnimation();
    if (mPlayer) mPlayer->StopRun();
    ShowGameOver();
}

Routine GameScene::EndPointCameraAnimation() {
    state_.canMove = false;
    Object* camera = mainCameraObject();
    ChaseCamera* chase = chaseCame.get();
    if (mSongData && mSongData->IsVideoSong()) {
        co_await waitSeconds(kMusicFade);
        co_return;
    }
    if (!camera || !chase) {
        co_await waitSeconds(kEndCameraHold);
        co_return;
    }
    if (Object* rig = world().get(backgroundTF)) rig->setParent(nullptr, true);
    Object* target = world().get(endTarget);
    if (!target) {
        target = &world().create("EndTarget");
        endTarget = target->id();
    }
    target->transform().setPosition(camera->transform().position() + endTargetDelta);
    target->transform().setRotation(glm::quat(1, 0, 0, 0));
    chase->MoveTo = endTarget;
    chase->RollTarget = endTarget;
    chase->ChaseTime = moveTime;
    float waited = 0;
    while (waited < kEndCameraLongest) {
        const float gap =
            glm::distance(camera->transform().position(), target->transform().position());
        if (gap <= kEndCameraNear) break;
        if (gap < endTargetDelta.z * 0.5f && mPlayer) mPlayer->StopRun();
        waited += time().deltaTime;
        co_await nextFrame();
    }
    co_await waitSeconds(kEndCameraHold);
}

void GameScene::MusicNoteAniamtion(bool needPlay) {
    Object* rig = world().get(yinfuani);
    if (!rig) return;
    const SceneData* row =
        mSongData ? SceneDataManager::Instance().GetItem(mSongData->Scene) : nullptr;
    // The scene row's firework times are in ms.
    const float shortest = row ? static_cast<float>(row->MinFireworkTime) / 1000 : 0;
    const float longest = row ? static_cast<float>(row->MaxFireworkTime) / 1000 : 0;
    if (Object* fx = rig->find("yinfuFX")) {
        fx->setActive(needPlay);
        // Drawn only for a firework that shows: a reset draws nothing, so the
        // run's own draws (the lanes' mirror) stay what the seed gives.
        if (Object* spark = needPlay ? fx->find("spark") : nullptr)
            if (auto* particles = spark->getComponent<ParticleSystem>())
                particles->main.startLifetime =
                    GameContext::current().random().rangeF(shortest, std::max(shortest, longest));
    }
    if (Object* road = world().get(roadObj); road && row && row->RoadWidth >= 0) {
        const Object* parent = road->parent();
        const float parentX = parent ? parent->transform().localScale().x : 1;
        glm::vec3 scale = road->transform().localScale();
        if (parentX != 0) scale.x = static_cast<float>(row->RoadWidth) / 1000 / parentX;
        road->transform().setLocalScale(scale);
    }
    Object* notes = rig->find("yinfu");
    Animator* animator = notes ? notes->getComponent<Animator>() : nullptr;
    if (!needPlay) {
        if (animator) animator->crossFade("Idle", 0.2f);
        return;
    }
    if (animator) animator->setTrigger("Ending");
    GlobalFunc::PlaySound(std::string(Const::Sound_Firework1), kFireworkFirst, {});
    GlobalFunc::PlaySound(std::string(Const::Sound_Firework2), kFireworkFirst + shortest, {});
}

void GameScene::ShowGameOver() {
    ScoreController::Instance().GameOverStatistics();
    if (LevelVideoWindow* video = ExistingLevelVideo("GameScene")) video->HidePage();
    if (InGameWnd::Exist()) InGameWnd::Instance()->Close();
    if (hasWindowTemplate("SettlementWnd"))
        if (ResultsWindow* results = provided<ResultsWindow>("GameScene::ShowGameOver"))
            results->Open();
    // A level has ended on this install: app-open ads may show from now on.
    OpenAdManager::SetIsFirstInGame(false);
    AdsManager::canshowbanner() = true;
}

void GameScene::ShowRevive() {
    GlobalFunc::OpenWnd<ReviveWnd>();
    state_.mReviveTime = state_.mPassedTime;
}

// ---- revive ----

void GameScene::OnReviveGame() {
    GlobalFunc::OpenWnd<InGameWnd>();
    if (DataManager::isReviveNear()) state_.CheckPointTime = state_.mReviveTime - kReviveRewind;
    Revive();
    if (InGameWnd::Exist()) InGameWnd::Instance()->ResetStars(state_.CheckPointTime);
}

void GameScene::Revive() {
    // A death within the first seconds rewinds to the song's start, not before it.
    const float t = std::max(state_.CheckPointTime, 0.0f);
    ResetCamera();
    InitTouch();
    state_.mPassedTime = t;
    StartHalfway(t);
}

void GameScene::StartHalfway(float time) {
    if (RunPathController* path = mRoadPath.get()) {
        path->SetStartTime(time);
        ResumeObstacles(*path, ConstantData::Revive_Protected_Time);
        SetPlayerAtStartPoint(time);
    }
    ScoreController& sc = ScoreController::Instance();
    sc.PerfectNumClear();
    sc.ResumeLife(ConstantData::reviveLifeNum);
    PlayGame(time, true);
}

// ---- replay ----

void GameScene::OnReplayGame(int mode) {
    state_.canMove = false;
    state_.bGameStart = false;
    if (mPlayer)
        if (UnitInfo* info = mPlayer->GetUnitInfo()) info->ShowWeaponEffect();
    if (mSongData && mSongData->IsVideoSong())
        if (auto* videos = provided<LevelVideos>("GameScene")) videos->Open();
    if (mode == 1 && mSongData) mSongData->SetModeType(1);
    if (mode != 0 && mode != 1) return;
    startRoutine(*this, ReplayGameCoroutine());
}

Routine GameScene::ReplayGameCoroutine() {
    endRoutine_.stop();
    SwitchNotePos();
    ResetRoadPath();
    ResetPlay();
    OpenPreLevel();
    co_await nextFrame();
}

void GameScene::OpenPreLevel() {
    GlobalFunc::OpenWnd<InGameWnd>();
    if (InGameWnd::Exist()) InGameWnd::Instance()->Hide();
    OpenPreLevelWindow(*this);
}

void GameScene::ResetRunScore() {
    EndRoundTransition();
    startRoutine_.stop();
    resumeRoutine_.stop();
    pauseAfterStart_ = false;
    state_.isEnd = false;
    state_.isPause = false;
    world().setTimeScale(1);
    InitTouch();
    MusicNoteAniamtion(false);
    ScoreController& sc = ScoreController::Instance();
    sc.ResetData();
    sc.InitBuff();
}

// ---- fever ----

void GameScene::DoFever() {
    if (state_.isEnd) return;
    if (SceneObjectMaker* maker = mSceneObjectMaker.get()) maker->HideAll();
    Object* fever = world().get(feverEffect);
    Object* anchor = world().get(feverParent);
    if (fever && anchor) {
        fever->setParent(anchor, false);
        const bool wide = mSongData && mSongData->Scene == kWideFeverScene;
        fever->transform().setLocalPosition(wide ? kFeverPlaceWide : kFeverPlace);
        fever->transform().setLocalEulerAngles(kFeverTilt);
    }
    if (mPlayer)
        if (UnitInfo* info = mPlayer->GetUnitInfo()) info->ShowTailEffect(true);
    FeverPlay(true);
    if (GoldFingerManager::Instance().beatEffect > 0) GlobalFunc::PlaySound("fever02");
}

void GameScene::FeverPlay(bool play) {
    Object* fever = world().get(feverEffect);
    if (!fever) return;
    fever->setActive(play);
    if (!play) return;
    if (Animator* animator = fever->getComponentInChildren<Animator>(true))
        animator->play(mSongData && mSongData->Scene == kInkWashScene ? "FeverTimeStartShuimo"
                                                                      : "FeverTimeStart");
}

void GameScene::FeverClose() {
    // The score's fever ends without its full time; the look goes away with
    // it, at once (its FeverEnded event is read here).
    ScoreController& sc = ScoreController::Instance();
    if (sc.isInFever()) {
        sc.CloseFever();
        ReadRunEvents();
    } else {
        FeverPlay(false);
    }
}

void GameScene::FeverLookEnded() {
    scoreEndsFever_ = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{scoreEndsFever_};
    FeverPlay(false);
    if (SceneObjectMaker* maker = mSceneObjectMaker.get()) maker->ShowAll();
    if (mPlayer)
        if (UnitInfo* info = mPlayer->GetUnitInfo()) info->ShowTailEffect(false);
    if (InGameWnd::Exist()) InGameWnd::Instance()->FeverOver();
}

// ---- endless rounds ----

void GameScene::InfinityTransition() {
    if (state_.isTransition) return;
    state_.isTransition = true;
    transitionRoutine_ = startRoutine(*this, InfinityTransitionRout());
}

Routine GameScene::InfinityTransitionRout() {
    sendLevel(EMessageType::LevelRoundTransition, RoundNumber{state_.round + 2});
    co_await waitSeconds(kRoundBanner);
    co_await waitUntil([this] { return state_.IsPlaying || state_.isEnd; });
    if (state_.isEnd || resultsOpen()) {
        state_.isTransition = false;
        co_return;
    }
    ++state_.round;
    if (mPlayer)
        if (UnitInfo* info = mPlayer->GetUnitInfo())
            state_.roundOffset += info->object().transform().localPosition().z;
    state_.CheckPointTime = 0;
    state_.startSpeed = state_.mRunSpeed;
    state_.deltaSpeed = hardSpeed * kEndlessLaterStep;
    state_.mPassedTime = 0;
    const float reached = state_.mRunSpeed;
    state_.mRunSpeed = 0;  // so that the speed is applied to the scenery again
    ResetRunSpeed(reached, false);
    InitNoteData(hardNoteData);
    ResetRoadPath();
    SetPlayerAtStartPoint(0);
    state_.IsPlaying = false;
    PlayGame(0, false);
    if (RunPathController* path = mRoadPath.get())
        if (Object* parent = world().get(path->RoadUnitParent))
            parent->transform().setLocalPosition({0, 0, -state_.roundOffset});
    state_.isTransition = false;
}

void GameScene::EndRoundTransition() {
    transitionRoutine_.stop();
    state_.isTransition = false;
}

}  // namespace qv::game
