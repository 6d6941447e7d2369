#pragma once
// The level driver: one component on the level object (template
// "Temp/GameLevel"), one live instance at a time (GameScene::Instance()). It
// takes the build parameters of the level, prepares the chart for play, sets
// the level up in stages (road, runner, ground, scenery, fever effect), resets
// before every run and applies the chosen difficulty.
//
// The run's flags, clocks and marks are one RunState, read by the rest of the
// level through State() and written only through the driver's methods; the
// public fields below are the level's build: its speeds, pieces and templates.

#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/time_boolean.h"
#include "level/judge/run_model.h"
#include "level/run/game_fixed_data.h"
#include "level/run/level_hud_source.h"
#include "level/run/level_lesson_source.h"
#include "level/run/note_data.h"
#include "level/run/note_point.h"
#include "level/run/run_path_controller.h"
#include "level/run/run_state.h"
#include "level/run/scene_init_data.h"
#include "level/run/touch_info.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv {
class Camera;
}

namespace qv::game {

class CameraShake;
class ChaseCamera;
class ColorController;
class GroundController;
class Player;
class SceneObjectMaker;
class SongData;

class GameScene : public Component {
  public:
    // Input sides of a touch.
    static constexpr int Left = 0;
    static constexpr int Right = 1;
    static constexpr int Both = 2;
    // Speed of the hard and endless charts, world units per second.
    static constexpr float kHardSpeed = 35;
    // Endless mode: speed step per passed star, as a share of the hard speed.
    static constexpr float kEndlessStepShare = 0.15f;

    // The live level driver, or none while no level exists.
    static GameScene* Instance();

    // ---- the level's build (speeds, pieces, charts, templates) ----
    float normalSpeed = 0;   // speed of the normal chart
    float hardSpeed = 40;    // speed of the hard and endless charts
    float mSceneSpeed = 8;   // the ground runner's speed
    std::string mSceneName;  // the scenery scene
    glm::vec3 endTargetDelta{0, 1.1f, 40};
    float moveTime = 1.25f;
    ObjectId cameraTarget;  // the chase camera's normal follow target
    std::string mLevelName;
    Player* mPlayer = nullptr;  // the runner, held by the unit registry
    Ref<RunPathController> mRoadPath;
    std::vector<NoteData> normalNoteData, hardNoteData;
    // The chart in play: normalNoteData or hardNoteData.
    std::vector<NoteData>* mNoteDataList = &normalNoteData;
    Ref<SceneObjectMaker> mSceneObjectMaker;
    Ref<GroundController> mGroundController;
    Ref<ColorController> mColorController;
    ObjectId backgroundTF;          // "dabao": the background rig that travels with the camera
    glm::vec3 originalRotation{0};  // the main camera's Euler angles at set-up, degrees
    std::shared_ptr<const SongData> mSongData;
    float bpm = 90;
    ObjectId roadObj;            // "Road_Config" of the background rig
    Ref<ChaseCamera> chaseCame;  // the chase camera on the main camera
    Ref<CameraShake> mCameraShake;
    ObjectId feverEffect, speedUpEffect;
    std::string NotePrefabName;  // package path of the note object template
    std::shared_ptr<const Template> perfectEnergyToFeverPrefab, starToFeverPrefab,
        crownToFeverPrefab, headPhoneToFeverPrefab, cdToFeverPrefab, cupToFeverPrefab;
    Ref<Camera> pointEffectCamera;  // the camera flyers are placed in
    ObjectId feverParent;
    ObjectId endTarget;  // the end camera's target, made on first use
    ObjectId yinfuani;   // the scenery's end-firework rig, when there is one
    PrefabDic prefabDic;
    std::vector<Time_Boolean> colorTimeList, cameraObjTimeList, ObjectActiveTimeList;

    // The run's flags and marks, read-only: only the driver's methods write them.
    const RunState& State() const { return state_; }

    // ---- run state changes asked for from outside the driver ----
    // The countdown after a pause is over: the runner may move again.
    void LetRunMove() { state_.canMove = true; }
    // The run has ended for good (the lesson quit to the first song).
    void MarkRunEnded() { state_.isEnd = true; }
    // A checkpoint beginning at `beginTime` s was passed: a revive starts there.
    void PassCheckPoint(float beginTime) { state_.CheckPointTime = beginTime; }
    // The level is built to run at `runSpeed` from a start speed of
    // `startSpeed` (they differ when a tuning speed overrides the song's),
    // with no endless speed step.
    void SetBuildSpeeds(float runSpeed, float startSpeed) {
        state_.mRunSpeed = runSpeed;
        state_.startSpeed = startSpeed;
        state_.deltaSpeed = 0;
    }
    // A video level starts with the video's clock at `time` s.
    void StartVideoAt(float time) { state_.videoFirstTime = time; }
    // What the HUD, the pause and the revive windows read of this run.
    HudRunSource& HudSource() { return hudSource_; }

    // ---- set-up ----
    // Boss notes later by the time the runner needs to cover the scene's
    // front distance; once per level build.
    void ProcessNoteData();
    // The chart in play: timelines cleared and rebuilt, lanes mirrored in 49
    // of 100 draws, taps' ends set, star change points collected.
    void InitNoteData(std::vector<NoteData>& notes);
    // Swaps the lanes of the chart in play, in place.
    void SwitchNotePos();
    // One instance of every preloaded template passes once through the pool.
    void PreLoadObject();
    void Initialize();
    Routine StartInitialize();
    Routine StartSetup();
    Routine InitRoad();
    Routine InitPlayer();
    void AddCameraShake();
    void SetGround();
    Routine InitSceneObjectMaker(ObjectId groundTF);
    void InitColorController();
    void SetFOV();
    void SetLowLevel();
    void HideObjsInTutorial();
    void SetSpeedUpEffect();
    void SetFeverDuration();

    // ---- reset ----
    void ResetPlay();
    void ResetCamera();
    Routine SetStartPointCamera();
    void SetPlayerAtStartPoint(float time);
    void ResetCameraObjTimeListAndColorTimeList();

    // ---- difficulty ----
    void ChooseDifficulty();
    void ResetRunSpeed(float speed, bool isTst);
    void ResetRoadPath();
    void SetStarPos();

    // ---- queries ----
    // Song time of the path's last note end, seconds.
    float GetEndPointTime() const;
    // The progress fraction the HUD shows.
    float GetProgress() const;
    // The song's mode: 0 normal, 1 hard, 2 endless.
    int ModeType() const;

    // ---- run start, speed and music (game_scene_start.cpp) ----
    std::array<TouchInfo, 2> mTouchInfos{TouchInfo(0), TouchInfo(1)};  // left, right half
    void OnPlayGame();
    void OnResumeGame();
    Routine StartGame(float time, bool isRevive);
    void PlayGame(float time, bool isRevive);
    Routine StartPointCameraAnimation();
    void GetDelayTime();
    Routine SetPlayerAndMusicDelay(float startTime);
    void PlayMusic(const std::string& file, bool loop, float startTime);
    void PlayMusicDIY(bool loop, float startTime);
    void ProcessSpeed();
    void SpeedUPView();
    void ResetBpmTime();
    void ProcessBpm();
    // The music clock, seconds.
    float GetMusicTime() const;
    void ProcessMusicError();
    void PauseGame();
    Routine Resume();
    void ResumeRightNow();
    // The run's start sequence is under way (fly-in and delay wait).
    bool IsStarting() const { return startRoutine_.running(); }

    // ---- frame loop and touches (game_scene_loop.cpp) ----
    void ProcessTouch();
    void HandleTouch(TouchInfo& touch, int side);
    // The run's judgement: its notes, touches, advance and events.
    RunModel& run() { return run_; }
    const RunModel& run() const { return run_; }
    // Answers the run's events not read yet: the camera, vibration, flyers,
    // the tutorial's tip and the fever's look.
    void ReadRunEvents();
    void InitTouch();
    void ProcessNotes();
    void ProcessUpdate();
    void Vibrate(bool isDouble, bool isBossHit);
    void ShakeCamera();
    void ScoreAdd(int delta, int deltaRenderType);
    void SetCameraMotionTransform();
    void BackSetCameraMotionTransform();
    void HexagonScale(bool isStop, bool loop);
    // A key pressed on a connected keyboard (only with the debug_keys setting):
    // acted on in the next frame step of a run, dropped outside one
    // (game_scene_debug_keys.cpp).
    void OnDebugKey(const std::string& key) { pendingDebugKeys_.push_back(key); }
    void ProcessDebugKeys();

    // ---- run end, revive, replay, fever, endless (game_scene_end.cpp) ----
    void FinishLevel();
    void GameMiss(bool isBomb);
    void GameOverDirectly();
    Routine EndGame(bool isClickClose, bool needShowRevive, bool isBomb);
    Routine EndGameEvents();
    Routine EndPointCameraAnimation();
    void MusicNoteAniamtion(bool needPlay);
    void ShowGameOver();
    void ShowRevive();
    void OnReviveGame();
    void Revive();
    void StartHalfway(float time);
    void OnReplayGame(int mode);
    Routine ReplayGameCoroutine();
    void DoFever();
    void FeverPlay(bool play);
    void MakeFeverParent();
    void FeverClose();
    // The look of a fever goes away: the scenery back, the effect and the
    // tail hidden, the HUD's gauge stopped.
    void FeverLookEnded();
    // The score's own fever end is putting the look away: it has raised
    // Fever_End already, so the HUD's fever stop must not raise it again.
    bool ScoreEndsFever() const { return scoreEndsFever_; }
    void InfinityTransition();
    Routine InfinityTransitionRout();
    // Ends a round transition under way and clears its flag (run end, reset).
    void EndRoundTransition();
    // The pre-level window after a reset (or, without one, the saved mode
    // and an immediate start).
    void OpenPreLevel();
    // The score, lives and buffs back to a fresh run (the reset's last steps).
    void ResetRunScore();
    // The first-run lesson's end: play it again, or go on
    // (game_scene_tutorial_end.cpp).
    void ShowTutorialEnd();

    void onStep() override;
    void onFixedStep() override;
    void onAppPause(bool paused) override;
    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

    // What the scenery reads of the run (its speeds, times and flags), written now.
    void PublishRunView();

  private:
    // The scene row's front distance, world units (0 without a row).
    float FrontDistanceUnits() const;
    Object* Find(std::string_view name) const;
    Object* mainCameraObject() const;
    // Sends a message to the level's pieces (the level filter), from this scene.
    void sendLevel(std::string_view type, std::any data = {}) const;
    void StartSetupRoutine();
    // Star times, lane mirror, path and scenery row for the chart just chosen.
    void FinishDifficulty();
    RoutineHandle setupRoutine_;
    // The "Level" listeners and the time scale of the run (game_scene_end.cpp).
    void AddLevelListeners();
    void RemoveLevelListeners();
    RoutineHandle startRoutine_, resumeRoutine_, endRoutine_, transitionRoutine_, cameraRoutine_;
    bool pauseAfterStart_ = false;  // the app paused while the run was starting
    std::vector<std::string> pendingDebugKeys_;
    friend struct RunStateProbe;  // the level tests stage a run's moment through it
    RunState state_;
    RunModel run_;
    LevelHudSource hudSource_{*this};
    LevelLessonSource lessonSource_{*this};
    RunModel::Cursor runEvents_;
    bool scoreEndsFever_ = false;
};

}  // namespace qv::game
