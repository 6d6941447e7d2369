// The frame step of a running level: the clock, the speed ramps, the touches
// on the two screen halves, the note pass, the chart's timelines, the beat
// events and the music synchronisation, in that order; and the fixed step
// that moves the runner along the path.

#include <algorithm>
#include <string_view>

#include "core/game_log.h"
#include "core/gold_finger_manager.h"
#include "core/messages.h"
#include "core/missing_lookup.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "level/character/player.h"
#include "level/character/player_effect.h"
#include "level/character/unit_info.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/scenery/camera_shake.h"
#include "level/scenery/color_controller.h"
#include "level/scenery/level_run_view.h"
#include "level/scenery/scene_object_maker.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/anim/animator.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/object.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"
#include "services/device/vibration.h"
#include "ui/level_video.h"

namespace qv::game {
namespace {

constexpr float kBossAutoplayInterval = 0.1f;  // s between two autoplay taps on a boss

int notePhase(TouchPhase phase) {
    return phase == TouchPhase::Began ? NotePoint::kPhaseBegan : NotePoint::kPhaseEnded;
}

}  // namespace

void GameScene::onStep() {
    // What came of the run since this scene last read (a flyer landing, a
    // fever closed by the score), then a fresh frame of events.
    ReadRunEvents();
    run_.beginFrame();
    if (!state_.IsPlaying) {
        pendingDebugKeys_.clear();
        return;
    }
    const float dt = time().deltaTime;
    state_.mPassedTime += dt;
    state_.waitVibrate -= dt;
    if (LevelVideoWindow* video = ExistingLevelVideo("GameScene"))
        video->ViewTime(state_.mPassedTime);
    ProcessSpeed();
    ProcessTouch();
    // The touches of this frame may have ended the run (a bomb, the last life).
    ReadRunEvents();
    if (state_.IsPlaying) ProcessNotes();
    ReadRunEvents();
    ProcessUpdate();
    if (state_.IsPlaying) ProcessBpm();
    ProcessMusicError();
    if (state_.IsPlaying && DataManager::IsNeedTutorial())
        TutorialManager::Instance().ProcessTutorial();
    ProcessDebugKeys();
    PublishRunView();
    openLevelRun(world()).isFever = ScoreController::Instance().isInFever();
}

void GameScene::onFixedStep() {
    if (!state_.IsPlaying) return;
    if (RunPathController* path = mRoadPath.get()) path->ProcessUpdate(time().fixedDeltaTime);
}

// ---- touches ----

void GameScene::ProcessTouch() {
    const std::vector<Touch>& touches = world().service<TouchInput>().touches();
    const bool tutorial = DataManager::IsNeedTutorial();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& touch = touches[i];
        if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) continue;
        // A first finger on a button (the pause button) keeps this frame's
        // touches from the lanes. Lane keys never hit UI.
        if (!tutorial && i == 0 && !touch.laneOnly &&
            world().service<EventSystem>().hitObject(touch.position))
            break;
        const int side = touch.position.x < TouchInput::kReferenceWidth / 2 ? Left : Right;
        TouchInfo& info = mTouchInfos[static_cast<std::size_t>(side)];
        info.phase = touch.phase;
        info.fingerId = touch.id;
        HandleTouch(info, side);
    }
    // Both halves held, one of them pressed just now: the two-handed input.
    const bool pressedNow = (!touches.empty() && touches[0].phase == TouchPhase::Began) ||
                            (touches.size() > 1 && touches[1].phase == TouchPhase::Began);
    if (touches.size() >= 2 && pressedNow && mTouchInfos[0].IsDown() && mTouchInfos[1].IsDown())
        HandleTouch(mTouchInfos[1], Both);
}

void GameScene::HandleTouch(TouchInfo& touch, int side) {
    if (side == Both) {
        if (mPlayer && !mPlayer->isBossing) mPlayer->OnMessage("Input", "DoubleDown");
        return;
    }
    run_.touch(side == Left ? NoteData::kLeft : NoteData::kRight, notePhase(touch.phase),
               state_.mPassedTime);
    if (touch.IsDown() && mPlayer)
        mPlayer->OnMessage("Input", side == Left ? "LeftDown" : "RightDown");
}

void GameScene::InitTouch() {
    for (TouchInfo& info : mTouchInfos) info.phase = TouchPhase::Canceled;
}

// ---- notes ----

void GameScene::ProcessNotes() {
    std::vector<NotePoint>* notes = run_.notes();
    if (!notes) return;
    run_.advance(state_.mPassedTime);
    ReadRunEvents();  // a miss may have taken the last life
    if (!state_.isConsoleMode || !state_.IsPlaying) return;
    // Autoplay: each note is pressed as it enters its Perfect distance.
    const float t = state_.mPassedTime;
    // The speed is read once: this scan walks the whole chart every frame.
    const float speed = state_.mRunSpeed;
    for (NotePoint& note : *notes) {
        if (note.beatState != NoteBeatState::None || !note.IsJustEnterPerfect(t, speed)) continue;
        if (note.mType == NotePointType::CheckPoint || note.mType == NotePointType::Bomb) continue;
        if (note.mType == NotePointType::Boss) {
            if (t - state_.lastBossConsoleTime < kBossAutoplayInterval &&
                state_.lastBossConsoleTime - t < kBossAutoplayInterval)
                continue;
            state_.lastBossConsoleTime = t;
        }
        const int side = note.line == NoteData::kLeft ? Left : Right;
        TouchInfo& info = mTouchInfos[static_cast<std::size_t>(side)];
        info.phase = TouchPhase::Began;
        HandleTouch(info, side);
        info.phase = TouchPhase::Ended;
    }
}

// ---- timelines ----

void GameScene::ProcessUpdate() {
    if (!state_.IsPlaying) return;
    const float t = state_.mPassedTime;
    if (RunPathController* path = mRoadPath.get()) {
        if (path->IsEnd()) {
            if (state_.deltaSpeed <= 0)
                FinishLevel();
            else
                InfinityTransition();
        }
        if (path->IsPassLastPoint()) {
            if (mPlayer) mPlayer->FadeInOutClickPanel(false);
            FeverClose();
        } else {
            path->LoadRoadTrap();
        }
        path->LoadRoad();
    }
    if (!state_.IsPlaying) return;
    if (SceneObjectMaker* maker = mSceneObjectMaker.get()) {
        maker->CreateObject(t);
        Object* rig = world().get(backgroundTF);
        for (Time_Boolean& entry : cameraObjTimeList) {
            if (entry.bValue || entry.time >= t) continue;
            if (rig) maker->CreateCameraObj(*rig, std::max(entry.index, 0));
            entry.bValue = true;
        }
    }
    if (ColorController* colours = mColorController.get()) {
        for (Time_Boolean& entry : colorTimeList) {
            if (entry.bValue || entry.time >= t) continue;
            colours->StartChangeColor(colours->currentColorId, std::max(entry.index, 0));
            GlobalFunc::SendMessage(this, kNoFilter, EMessageType::ChangeColorAction);
            entry.bValue = true;
        }
    }
    for (Time_Boolean& entry : ObjectActiveTimeList) {
        if (entry.bValue || entry.time >= t) continue;
        state_.ObjcetActiveBoolean = entry.isAcitve;
        entry.bValue = true;
    }
}

// ---- answers to a judged press ----

void GameScene::Vibrate(bool isDouble, bool isBossHit) {
    const float now = static_cast<float>(time().time);
    if (isBossHit) {
        const float since = state_.lastVibrateTime - now;
        if (since < GoldFingerManager::Instance().vibrateInterval &&
            -since < GoldFingerManager::Instance().vibrateInterval && state_.lastVibrateTime != 0)
            return;
        state_.lastVibrateTime = now;
    }
    int milliseconds = static_cast<int>(ConstantData::Vibrate_Time_Weak);
    if (state_.waitVibrate > 0) {
        // The partner of a double note came within the wait: one strong pulse.
        state_.waitVibrate = -1;
        if (isDouble) milliseconds = static_cast<int>(ConstantData::Vibrate_Time_Fierce);
    } else if (isDouble) {
        state_.waitVibrate = ConstantData::Double_Click_Vibrate_WaitTime;
        return;
    }
    Vibration::Vibrate(milliseconds);
}

void GameScene::ShakeCamera() {
    CameraShake* shake = mCameraShake.get();
    if (!shake) return;
    shake->setEnabled(true);
    if (DataManager::IsCameraShake() != 1) return;
    const GoldFingerManager& tuning = GoldFingerManager::Instance();
    shake->shakeTimeValue = tuning.shakeTime;
    shake->shakeAmount = tuning.shakeAmount;
    shake->ShakeType = tuning.shakeType;
    shake->shakeVector3 = tuning.shakeVector3;
    shake->Shake();
}

void GameScene::ScoreAdd(int delta, int deltaRenderType) {
    ScoreController::Instance().ModifyScore(delta, deltaRenderType);
}

// ---- the camera-motion backdrop ----

void GameScene::SetCameraMotionTransform() {
    Object* rig = world().get(backgroundTF);
    Object* backdrop = rig ? rig->find("BackGroundForCameraMotion") : nullptr;
    UnitInfo* info = mPlayer ? mPlayer->GetUnitInfo() : nullptr;
    if (!backdrop || !info) return;
    backdrop->setParent(&info->object(), true);
}

void GameScene::BackSetCameraMotionTransform() {
    Object* rig = world().get(backgroundTF);
    UnitInfo* info = mPlayer ? mPlayer->GetUnitInfo() : nullptr;
    Object* backdrop = info ? info->object().find("BackGroundForCameraMotion") : nullptr;
    if (rig && backdrop) backdrop->setParent(rig, true);
}

void GameScene::HexagonScale(bool isStop, bool loop) {
    // The backdrop hangs on the runner while the buff runs and on the rig
    // before and after it; a pulse read in the frame after the run put it
    // back still finds it.
    UnitInfo* info = mPlayer ? mPlayer->GetUnitInfo() : nullptr;
    Object* backdrop = info ? info->object().find("BackGroundForCameraMotion") : nullptr;
    if (!backdrop)
        if (Object* rig = world().get(backgroundTF))
            backdrop = rig->find("BackGroundForCameraMotion");
    Object* hexagon = backdrop ? backdrop->find("hexagonBG") : nullptr;
    Animator* animator = hexagon ? hexagon->getComponent<Animator>() : nullptr;
    if (!animator) {
        warnMissing(LookupKind::SceneObject, "BackGroundForCameraMotion/hexagonBG",
                    "the camera buff");
        return;
    }
    if (isStop)
        animator->play("YaoGun2");
    else if (loop)
        animator->play("YaoGun3");
    else if (animator->currentState(0).name != "YaoGun3")
        animator->play("YaoGun1");
}

}  // namespace qv::game
