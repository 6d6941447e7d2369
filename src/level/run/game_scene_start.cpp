// The start of a run: the camera fly-in, the start delay between the game
// clock and the music clock, runner and music in the order that delay
// gives, the speed ramps at the stars, the beat events, the time scale that
// keeps the game clock on the music, and pause and resume.
//
// While a run plays, mPassedTime = music clock + delayTime.

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/gold_finger_manager.h"
#include "core/messages.h"
#include "data/data_manager.h"
#include "data/scene_data.h"
#include "data/song_data.h"
#include "level/character/animation_state_controller.h"
#include "level/character/player.h"
#include "level/character/runner_animation_states.h"
#include "level/character/unit_info.h"
#include "level/hud/in_game_wnd.h"
#include "level/hud/level_payloads.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/music_sync.h"
#include "level/run/run_path_controller.h"
#include "level/scenery/chase_camera.h"
#include "level/scenery/ground_controller.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "ui/level_video.h"
#include "ui/open_window.h"
#include "ui/sound.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

constexpr float kFlyInChaseTime = 0.35f;  // s
constexpr float kFlyInArrived = 0.1f;     // world units from the target
// A fly-in that has not arrived by then snaps into place, s.
constexpr float kFlyInLongest = 4;
// Counted on the music clock: with a delayTime of 0.5, ProcessMusicError makes no correction until
// mPassedTime reaches 1.5.
constexpr float kSyncSettle = 1;   // s of play before the clock is nudged
constexpr float kRampSeconds = 3;  // a star's speed ramp, s
constexpr float kResumeCountdown = 3;

}  // namespace

void GameScene::OnPlayGame() {
    if (state_.IsPlaying || IsStarting()) return;  // one start per run
    state_.bGameStart = true;
    GlobalFunc::OpenWnd<InGameWnd>();
    PlayGame(0, false);
    ScoreController::Instance().ModifyPerfectCombo(false, true);
    if (mPlayer)
        if (UnitInfo* info = mPlayer->GetUnitInfo()) info->HideWeaponEffect();
}

void GameScene::PlayGame(float time, bool isRevive) {
    // Stopping the earlier routine first keeps two starts from running side by side, each
    // releasing the runner and the music.
    startRoutine_.stop();
    startRoutine_ = startRoutine(*this, StartGame(time, isRevive));
}

// Sets up the run's notes first, then plays the revive animation if there is one, flies the camera
// in on the first start only, and last releases runner and music. The pause button is shown after
// all of this. On a video revive, IsPlaying is not set here but in ResumeRightNow.
Routine GameScene::StartGame(float time, bool isRevive) {
    world().setTimeScale(1);
    if (run_.notes()) {
        run_.setFirstTouchOnly(ModeType() != 0);
        if (isRevive)
            run_.resumeRun(time);
        else
            run_.startRun(time);
        state_.fixedData.AllBeatNoteNum = ScoreController::Instance().fixedData.AllBeatNoteNum;
    }
    if (isRevive && mPlayer) {
        mPlayer->PlayReviveEffect();
        AnimationStateController* states = mPlayer->AnimationStates();
        ReviveAnimationState* revive = states ? states->Revive_AnimationState.get() : nullptr;
        if (revive) {
            // Cleared before the state is entered: a true left from an earlier revive would end
            // the wait below at once.
            revive->isReviveEnd = false;
            mPlayer->SetAnimationState(*revive);
            co_await waitUntil([revive] { return revive->isReviveEnd; });
        }
    }
    // A revive on a video level starts its video again; the run goes on once the
    // video plays (ResumeRightNow).
    LevelVideoWindow* reviveVideo = isRevive ? ExistingLevelVideo("GameScene") : nullptr;
    const bool videoRevive = reviveVideo != nullptr;
    if (videoRevive) {
        // The video branch skips SetPlayerAndMusicDelay, which otherwise computes the delay, so it
        // is worked out here before it is used. A revive at 30 with a delayTime of 0.5 starts the
        // video at 29.5.
        GetDelayTime();
        reviveVideo->StartPlay(time - state_.delayTime);
    }
    if (state_.isFirstStart) {
        SetCameraMotionTransform();
        // The measured length of the fly-in goes into a video song's delay, so it must be stored
        // before GetDelayTime runs for this start.
        const double began = world().time().wallTime;
        co_await StartPointCameraAnimation();
        state_.startCamTime = static_cast<float>(world().time().wallTime - began);
        // Cleared only after the fly-in, because ResumeRightNow returns while it is set; a resume
        // that comes during the fly-in therefore can't set the runner off early.
        state_.isFirstStart = false;
    }
    state_.isEnd = false;
    ResetBpmTime();
    if (videoRevive) {
        if (mPlayer) mPlayer->FadeInOutClickPanel(true);
    } else {
        co_await SetPlayerAndMusicDelay(time);
    }
    ScoreAdd(0, 0);
    co_await nextFrame();
    sendLevel(EMessageType::LevelActivePauseBtn, Shown{true});
    sendLevel(EMessageType::LevelActiveFeverIcon, Shown{true});
    // An app pause that came while the run was starting takes effect now.
    // Not through onAppPause: this routine still counts as starting.
    if (pauseAfterStart_) {
        // Cleared before pausing so that one app pause is applied once. If the run is not playing
        // yet, as on a revive still waiting for its video, the request is dropped.
        pauseAfterStart_ = false;
        if (state_.IsPlaying && InGameWnd::Exist()) InGameWnd::Instance()->PauseEvent();
    }
}

// Polls the distance once a frame while the chase camera moves. If the camera, the chase component
// or the target is missing, the wait ends at once, and the last two steps still run so that the
// start can go on.
Routine GameScene::StartPointCameraAnimation() {
    ChaseCamera* chase = chaseCame.get();
    Object* camera = mainCameraObject();
    if (chase) {
        chase->MoveTo = cameraTarget;
        chase->ChaseTime = kFlyInChaseTime;
    }
    float waited = 0;
    while (camera && chase) {
        Object* target = world().get(cameraTarget);
        if (!target) break;
        const float gap =
            glm::distance(camera->transform().position(), target->transform().position());
        if (gap <= kFlyInArrived || waited >= kFlyInLongest) break;
        waited += time().deltaTime;
        co_await nextFrame();
    }
    state_.canMove = true;
    ResetCamera();
}

// Works in milliseconds and stores seconds: a scene delay of 200 and a music delay of 50 give
// 0.25. For a video song the scene's value is replaced: an mvDelayTime of 3000 after a 2.5 s
// fly-in leaves 500, before the music delay is added. The result is computed afresh on each call,
// so repeated calls don't add up.
void GameScene::GetDelayTime() {
    float delay = 0;
    if (mSongData)
        if (const SceneData* row = SceneDataManager::Instance().GetItem(mSongData->Scene))
            delay = static_cast<float>(row->SceneDelay);
    if (mSongData && mSongData->IsVideoSong())
        delay = GoldFingerManager::Instance().mvDelayTime - 1000 * state_.startCamTime;
    state_.delayTime = (delay + static_cast<float>(DataManager::MusicDelayTime())) / 1000;
}

// The sign of the delay decides who goes first. At -0.5 the music plays for 0.5 s before the
// runner starts; at 0.5 the runner leads by that much. Either way the two clocks end up delayTime
// apart, which the synchronisation and the resume rely on.
Routine GameScene::SetPlayerAndMusicDelay(float startTime) {
    GetDelayTime();
    auto startRunner = [this] {
        // onStep advances mPassedTime only while this is set, so the game clock starts here and
        // not when the routine does.
        state_.IsPlaying = true;
        if (mPlayer) {
            mPlayer->PlayRun(state_.mRunSpeed);
            mPlayer->FadeInOutClickPanel(true);
            mPlayer->StartRunAnimation();
        }
        if (GroundController* ground = mGroundController.get()) ground->PlayRun(mSceneSpeed);
    };
    auto startMusic = [this, startTime] {
        if (SoundManager* sound = SoundManager::existing()) {
            sound->SetMusic(1);
            sound->StopFadeOutTweener();
        }
        // An id of zero or below selects the DIY player; other songs play by file name.
        if (mSongData && mSongData->SongId <= 0)
            PlayMusicDIY(false, startTime);
        else if (mSongData)
            PlayMusic(mSongData->File, false, startTime);
    };
    const bool video = ExistingLevelVideo("GameScene") != nullptr;
    // The video already runs: the road starts where the video is, at once.
    if (video) state_.delayTime += state_.startCamTime;
    if (state_.delayTime < 0) {
        startMusic();
        co_await waitSeconds(-state_.delayTime);
        startRunner();
    } else if (video) {
        startRunner();
        // The clock must be moved before the path and the player are placed, since both take their
        // position from it. With a delay of 0.5, a fly-in of 2.5 and a videoFirstTime of 0, it
        // jumps ahead by 3.
        state_.mPassedTime += state_.delayTime + state_.videoFirstTime;
        if (RunPathController* path = mRoadPath.get()) path->SetStartTime(state_.mPassedTime);
        SetPlayerAtStartPoint(state_.mPassedTime);
        if (SoundManager* sound = SoundManager::existing()) {
            sound->SetMusic(1);
            sound->StopFadeOutTweener();
        }
    } else {
        startRunner();
        co_await waitSeconds(state_.delayTime);
        startMusic();
    }
    // The fly-in time was added only for placing the start. It is taken out again because
    // ProcessMusicError and ResumeRightNow subtract delayTime from the game clock.
    if (video) state_.delayTime -= state_.startCamTime;
    state_.canMove = true;
}

void GameScene::PlayMusic(const std::string& file, bool loop, float startTime) {
    if (mSongData && mSongData->IsVideoSong()) return;
    // A rewind before the song's start plays it from its start.
    GlobalFunc::PlayMusic(file, loop, std::max(startTime, 0.0f));
}

void GameScene::PlayMusicDIY(bool loop, float startTime) {
    if (mSongData && mSongData->IsVideoSong()) return;
    if (SoundManager* sound = SoundManager::existing())
        sound->PlayMusicDIY(loop, std::max(startTime, 0.0f));
}

// The loop stops at the first star not yet reached, so starPos must be ascending, and the last
// star passed sets the speed. With a startSpeed of 10, a deltaSpeed of 2 and a second star at 30,
// the speed is 11 at 31.5 and 12 after 33. The first star has no ramp.
void GameScene::ProcessSpeed() {
    const float t = state_.mPassedTime;
    const float frame = time().deltaTime;
    float speed = 0;
    for (std::size_t i = 0; i < state_.starPos.size() && t >= state_.starPos[i]; ++i) {
        const float p = state_.starPos[i];
        const float steps = static_cast<float>(i);
        if (t > p + kRampSeconds) {
            speed = state_.startSpeed + state_.deltaSpeed * steps;
        } else if (i > 0) {
            speed = state_.startSpeed + state_.deltaSpeed * (steps - 1) +
                    state_.deltaSpeed * (t - p) / kRampSeconds;
            // True only in the frame that crosses the star, as t minus the frame is the previous
            // clock value. For a star at 30, a step from 29.99 to 30.01 plays the effect and the
            // next one doesn't.
            if (t - frame <= p) SpeedUPView();
        } else {
            speed = state_.startSpeed;
        }
    }
    ResetRunSpeed(speed, true);
}

void GameScene::SpeedUPView() {
    if (state_.deltaSpeed <= 0) return;
    if (Object* effect = world().get(speedUpEffect))
        if (Animator* animator = effect->getComponentInChildren<Animator>(true)) {
            animator->setSpeed(1);
            animator->play("SpeedUp");
        }
}

// Beat events count from 2 s before the first note: if it begins at 5, the count starts at 3, and
// at a bpm of 60 the first event comes just after 4.
void GameScene::ResetBpmTime() {
    state_.lastBpmEventTime =
        run_.notes() && !run_.notes()->empty() ? run_.notes()->front().beginTime - 2 : 0;
}

void GameScene::ProcessBpm() {
    if (bpm <= 0) return;
    if (state_.mPassedTime - state_.lastBpmEventTime > 60 / bpm) {
        // Set to the current time rather than moved on by one interval, so a long frame gives one
        // event and not a burst.
        state_.lastBpmEventTime = state_.mPassedTime;
        ScoreController::Instance().TriggerBuff(BuffTriggerType::BpmEvent, nullptr);
    }
}

float GameScene::GetMusicTime() const {
    // A video song's clock is its video's.
    if (mSongData && mSongData->IsVideoSong())
        if (const LevelVideoWindow* video = ExistingLevelVideo("GameScene::GetMusicTime"))
            return video->myTime();
    const SoundManager* sound = SoundManager::existing();
    return sound ? sound->GetMusicTime() : 0;
}

void GameScene::ProcessMusicError() {
    const GoldFingerManager& tuning = GoldFingerManager::Instance();
    if (!tuning.needProcessMusicError || !state_.IsPlaying ||
        state_.mPassedTime < state_.delayTime + kSyncSettle)
        return;
    // Positive when the game clock is ahead: 10.3 against a music time of 9.75 and a delay of 0.5
    // gives 0.05. The error is worked off through the time scale, so mPassedTime never jumps under
    // the notes.
    const float err = state_.mPassedTime - GetMusicTime() - state_.delayTime;
    const float current = time().timeScale;
    const float scale = MusicSync::TimeScaleFor(err, current, tuning.isSpeedModify);
    if (scale != current) world().setTimeScale(scale);
}

void GameScene::PauseGame() {
    state_.canMove = false;
    state_.isPause = true;
    if (mPlayer) {
        mPlayer->StopRun();
        mPlayer->PauseAnimation();
    }
    if (GroundController* ground = mGroundController.get()) ground->StopRun();
    GlobalFunc::StopMusic();
    if (InGameWnd::Exist()) InGameWnd::Instance()->PauseFever();
    if (Object* fever = world().get(feverEffect)) {
        std::vector<ParticleSystem*> systems;
        fever->getComponentsInChildren(systems, true);
        for (ParticleSystem* particles : systems) particles->pause();
    }
    // Freezes mPassedTime, from which ResumeRightNow later works out where the music goes on.
    state_.IsPlaying = false;
    // A paused game runs at normal speed: menus and the countdown must not drift.
    world().setTimeScale(1);
}

void GameScene::OnResumeGame() {
    state_.isPause = false;
    // A second resume replaces the first: one countdown, one restart.
    resumeRoutine_.stop();
    resumeRoutine_ = startRoutine(*this, Resume());
}

Routine GameScene::Resume() {
    co_await waitSeconds(kResumeCountdown);
    // A new pause during the countdown sets isPause again, and this check then lets the countdown
    // run out without restarting anything.
    if (state_.isPause || state_.isEnd) co_return;
    if (mSongData && mSongData->IsVideoSong()) {
        // The run goes on when the video plays again (ResumeRightNow).
        if (LevelVideoWindow* video = ExistingLevelVideo("GameScene")) video->Resume();
        FeverClose();
        co_return;
    }
    ResumeRightNow();
}

// Restarts runner, music and fever together, either after the countdown or once a video plays
// again.
void GameScene::ResumeRightNow() {
    if (state_.isFirstStart) return;
    state_.isPause = false;
    if (mPlayer) {
        mPlayer->PlayRun(state_.mRunSpeed);
        mPlayer->ResumeAnimation();
    }
    if (GroundController* ground = mGroundController.get()) ground->PlayRun(mSceneSpeed);
    // The clock relation turned round: paused at 12.5 with a delay of 0.5, the music goes on from
    // 12. A negative result, from a pause before the music began, is raised to 0 by the play
    // methods.
    const float from = state_.mPassedTime - state_.delayTime;
    if (mSongData && mSongData->SongId <= 0)
        PlayMusicDIY(false, from);
    else if (mSongData)
        PlayMusic(mSongData->File, false, from);
    if (InGameWnd::Exist()) InGameWnd::Instance()->ResumeFever();
    // A fever still running goes on counting and doubling, without its effect.
    FeverPlay(false);
    state_.IsPlaying = true;
}

// Acts only on going to the background; coming back resumes nothing by itself. During a start the
// pause is only noted, and StartGame applies it at its end.
void GameScene::onAppPause(bool paused) {
    if (!paused || state_.isEnd || !InGameWnd::Exist()) return;
    if (IsStarting()) {
        pauseAfterStart_ = true;
        return;
    }
    if (state_.IsPlaying) InGameWnd::Instance()->PauseEvent();
}

}  // namespace qv::game
