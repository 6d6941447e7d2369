#pragma once
// The start-up driver: one component on an instance of the package template
// "MainScript", made by whichever scene controller wakes first and kept
// across scene loads. It runs the start-up resource update, loads every data
// table, makes the player's account and the common UI pieces, then raises
// its ready flag, for which every scene controller waits before it sets its
// scene up. When a table or a package list cannot be had, start-up ends
// instead: the error shows on screen, goes to the log, and the process exits
// with a non-zero code once the player confirms it.
//
// It also offers the running game the last step of every scene set-up
// (hiding the loading screen), the play-time clock, the started-before test,
// muting around full-screen ads, the low-end settings and the render scale
// switches; and it holds a few run-time values that windows share.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/main_script_values.h"
#include "data/table_error.h"
#include "platform/base/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv::game {

class BaseScene;
class TableLoading;

// Its shared run-time values (newUser, resultshow, diyAudio, SelectSpeed,
// SelectedSceneId) come from MainScriptValues.
class MainScript : public Component, public MainScriptValues {
  public:
    static constexpr const char* kTemplate = "MainScript";
    // The dates start-up stores. "FirstPlayTime" is ISO text in UTC.
    static constexpr const char* kFirstEnterKey = "game_enter_first";
    static constexpr const char* kFirstPlayTimeKey = "FirstPlayTime";
    static constexpr const char* kNextReportDayKey = "next_report_day";
    static constexpr const char* kIsFirstGameKey = "is_first_game";
    // Seconds that start-up gives the resource update.
    static constexpr float kUpdateWaitSeconds = 5;
    // Seconds from a scene's set-up to hiding its loading screen.
    static constexpr float kLoadFinishDelay = 0.5f;
    // The process's exit code after a failed start-up.
    static constexpr int kStartupFailedExitCode = 1;

    MainScript();
    ~MainScript() override;

    // The instance; made from the template on first use (none, with an error
    // line, when the template cannot be made).
    static MainScript* Instance();
    // The instance when there is one, else none (never makes one).
    static MainScript* existing();
    static MainScript* Create();

    // Every scene controller calls this when it is created: the loading
    // screen, and once per game the start of start-up.
    void Initialize();
    bool Ready() const { return mReady; }
    void SetReady(bool ready) { mReady = ready; }
    // Ends on the first frame on which the instance is ready (checked now,
    // then once a frame). After a failed start-up it never ends.
    static Routine WaitForReady();
    // The resource update is done (or timed out): loads the tables.
    void UpdateFinish();
    // The table list of "LocalData/Tables.json"; read once (with
    // "LocalData/Local.json"), then kept.
    const std::vector<std::string>& AllTables();
    // The file is listed in "LocalData/Local.json"; false before the list is read.
    static bool FileExistLocal(std::string_view file);
    // The first start has not been booked yet ("game_enter_first", default 1).
    virtual int IsFirstEnter() const;
    virtual void SetIsFirstEnter(int value);
    // The start-up fault that stopped the game, if any.
    const std::optional<TableErrorInfo>& StartupError() const { return startupError_; }

    // ---- services to the running game ----

    // The last step of a scene's set-up: 0.5 s later hides the loading screen.
    void LevelLoadFinish(BaseScene& scene);
    void OnEnterLevel(BaseScene& scene);
    void ShowBackgroud(bool show);
    // Mutes (true) or unmutes all sound around a full-screen ad.
    void PauseOverride(bool pause);
    // Foreground seconds of this game, the current stretch included.
    float PlayDuration() const;
    // The app was started before this game (stable for the whole game).
    bool IsNoFirstGame();
    // Decides the visual-effects switch from the memory on first use and
    // applies it.
    void ApplyLowState();
    // Renders at GoldFingerManager::rtCamera percent of the window's pixels,
    // or at all of them; only the render scale changes.
    void SetLowResolution();
    void ResetResolution();
    // This installation's identifier with the attribution service; the
    // local service hands out none, so it is empty.
    std::string UserId() const;

    // ---- fields (template values first) ----

    EDebugLevel DebugLevel = EDebugLevel::Debug;  // threshold without a saved level
    std::string ServerIp, ServerPort;             // not read
    std::string RemoteUrl;                        // object URL template of the storage
    std::vector<std::string> ResGroup{"Android"};
    int MaxTaskCount = 5;     // parallel downloads
    bool CheckUpdate = true;  // ask the remote storage for newer resources
    // Whether leaving the app mutes the game; off: the platform pauses sound
    // on its own when the app leaves.
    bool usePauseOverride = false;
    // The full render size of the template; not read: the resolution
    // switches scale the window's own pixels.
    int screen_width = 0, screen_height = 0;

    Ref<BaseScene> mScene;  // the scene controller that last finished its set-up
    bool mIsInit = false;
    WallTime mBeginTime{}, mStartActiveTime{}, mLastActiveTime{};
    double mBeginSeconds = 0;        // clock seconds at the first Initialize
    double mStartActiveSeconds = 0;  // clock seconds at the last return to the foreground
    float mPlayDuration = 0;         // foreground seconds before the current stretch
    bool _isPaused = false;          // muted by PauseOverride
    int mIsFirst = -1;               // -1 unknown, 0 first start, 1 started before
    bool mReady = false;
    std::vector<std::string> mAllTables;
    std::vector<std::string> mExistFiles;

    void onCreate() override;
    void onStart() override;
    void onAppPause(bool paused) override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void InitAttribution();
    void InitSocial();
    void InitSound();
    void InitCrashReport();
    void InitLeaderboard();
    void StartUpdateBackground();
    void BeginGameEnter();
    void InitDayResetAll();
    void DoDayResetAll();
    void CheckLocalRecord();
    void CopyCameraShake();
    Routine _Initialize();
    Routine _LevelLoadFinish(Ref<BaseScene> scene);
    void OnPauseCallback(bool pauseStatus);
    // Shows the fault on screen, logs it, and quits once it is confirmed.
    void FailStartup(const TableErrorInfo& error);
    // Milliseconds part (0..999) of the time since the first Initialize.
    int elapsedMillisPart() const;

    std::unique_ptr<TableLoading> tables_;
    std::optional<TableErrorInfo> startupError_;
    bool isLive_ = false;  // this copy is the instance
};

}  // namespace qv::game
