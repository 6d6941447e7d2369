/*
 * Drives the game from launch to a playable state and keeps its session bookkeeping afterwards.
 * onCreate claims the single live instance, onStart applies saved settings, and Initialize shows a
 * loading screen and starts the content update. UpdateFinish then starts the _Initialize routine,
 * which loads the tables and the account over several frames and sets mReady, the flag that
 * WaitForReady polls. A table error on that path goes to FailStartup, which ends the game instead.
 * Scenes report through LevelLoadFinish, which hides the loading screen, and pause notices drive
 * the volume and the count of active seconds.
 */
#include "flow/main_script.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/gold_finger_manager.h"
#include "data/data_manager.h"
#include "data/languages_manager.h"
#include "data/remote_data1.h"
#include "data/saved_date.h"
#include "data/song_data_manager.h"
#include "data/table_loading.h"
#include "data/text_asset_manager.h"
#include "data/ui_localization.h"
#include "flow/global_func.h"
#include "flow/scenes/base_scene.h"
#include "flow/update_helper.h"
#include "platform/audio/audio_system.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/base/settings.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "resources/const.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/leaderboard.h"
#include "services/sdk/service_backends.h"
#include "ui/backdrop/background_blur_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/dialogs/loading_wnd_first.h"
#include "ui/dialogs/message_box_wnd.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

// The game's values of MainScript that outlive any one copy of it.
struct MainScriptStatics {
    // The one live instance: set in onCreate, cleared in onDestroy and read through existing().
    Ref<MainScript> msInstance;
    std::vector<std::string> existFiles;  // "LocalData/Local.json", once read
    bool existFilesRead = false;
};

MainScriptStatics& statics() {
    return GameContext::current().statics<MainScriptStatics>(typeid(MainScriptStatics));
}

Preferences& prefs() {
    return GameContext::current().preferences();
}

WallTime now() {
    return GameContext::current().clock().now();
}

// 1 for the first of January.
int dayOfYear(const CivilTime& t) {
    using namespace std::chrono;
    const auto date = year_month_day(year(t.year), month(static_cast<unsigned>(t.month)),
                                     day(static_cast<unsigned>(t.day)));
    // Counting real days from the first of January takes care of leap years: 1 March is day 60, or
    // 61 in a leap year.
    const auto first = year_month_day(year(t.year), January, day(1));
    return static_cast<int>((sys_days(date) - sys_days(first)).count()) + 1;
}

int localDayOfYear(WallTime time) {
    return dayOfYear(toLocalCivil(time));
}

WallTime firstOfJanuary2000() {
    return *parseIsoDateTime("2000-01-01");
}

// Attribution is off unless asked for; here only the return-visit events of BeginGameEnter turn it
// on.
void fire(std::string_view event, AnalyticParams params = {}, bool attribution = false) {
    AnalyticHelper::FireEvent(event, std::move(params), true, attribution);
}

}  // namespace

MainScript::MainScript() = default;
MainScript::~MainScript() = default;

// ---- the instance ----

MainScript* MainScript::existing() {
    // The context test comes first because statics() needs a current context.
    return GameContext::exists() ? statics().msInstance.get() : nullptr;
}

MainScript* MainScript::Instance() {
    // Creates the object on demand, so the result can still be null when Create fails.
    if (MainScript* live = existing()) return live;
    return Create();
}

MainScript* MainScript::Create() {
    GameContext& game = GameContext::current();
    auto made = game.templates().instantiate(kTemplate, game.world());
    if (!made) {
        GameLog::Error("Can Not Find The MainScript Prefab");
        log::error("{}", made.error().text());
        return nullptr;
    }
    if (!(*made)->getComponent<MainScript>())
        log::error("MainScript Can Not Find On MainScript Prefab");
    // The result is read back from the statics, which onCreate of the new component fills in. A
    // template without the component therefore yields null here.
    return existing();
}

void MainScript::onCreate() {
    // A second copy destroys its own object and returns before isLive_ is set. onStart, onDestroy
    // and onAppPause test that flag, so the duplicate leaves the live instance's state alone.
    if (MainScript* live = existing(); live && live != this) {
        world().destroy(object());
        return;
    }
    InitAttribution();
    // The storage's object URL: the address of the app's bucket, then the
    // object path (escaped, in place of {0}) under the public folder.
    std::string storage = GameContext::current().settings().getString("resource_url");
    while (!storage.empty() && storage.back() == '/') storage.pop_back();
    // Without the setting the URL stays empty rather than becoming a path with no host. The {0} is
    // kept as text for the object path that is filled in later.
    RemoteUrl = storage.empty() ? std::string() : storage + "/o/Public%2F{0}?alt=media";
    ResGroup = {std::string(Const::RES_GROUP), std::string(Const::RES_GROUP1)};
    statics().msInstance = this;
    isLive_ = true;
    mReady = false;
    // The object has to survive scene changes, because its routines and its play time run across
    // them.
    object().setKeepAcrossLoads(true);
}

void MainScript::onDestroy() {
    if (!isLive_ || !GameContext::exists()) return;
    // Clears the entry only if it is this instance, so a replacement registered in the meantime is
    // kept.
    if (statics().msInstance.get() == this) statics().msInstance = {};
}

std::unique_ptr<Component> MainScript::clone() const {
    // Copies the configured values only. The live flag, timers and readiness start fresh, and the
    // copy has to claim the instance through its own onCreate.
    auto copy = std::make_unique<MainScript>();
    copy->DebugLevel = DebugLevel;
    copy->ServerIp = ServerIp;
    copy->ServerPort = ServerPort;
    copy->MaxTaskCount = MaxTaskCount;
    copy->CheckUpdate = CheckUpdate;
    copy->usePauseOverride = usePauseOverride;
    copy->screen_width = screen_width;
    copy->screen_height = screen_height;
    return copy;
}

// ---- start-up ----

void MainScript::Initialize() {
    UIRoot* root = UIRoot::Instance();
    // The loading screen is chosen on every call, before the mIsInit test; what follows that test
    // runs once per instance.
    if (root && root->isFirstLoading) {
        GlobalFunc::OpenWnd<LoadingWndFirst>();
        root->isFirstLoading = false;
    } else if (GlobalFunc::ActiveSceneName() != "Home") {
        GlobalFunc::ShowLoading(true);
    }
    if (mIsInit) return;

    LanguagesManager::Instance().InitLanguage();
    // The host loop paces frames to the display (ConstantData::Frame_Setting
    // frames a second on the phones this was tuned on).
    mReady = false;
    mIsInit = true;
    mBeginTime = mStartActiveTime = mLastActiveTime = now();
    // Must be set before StartUpdateBackground, whose log line measures from mBeginSeconds. Play
    // time is counted from the same moment.
    mBeginSeconds = mStartActiveSeconds = GameContext::current().clock().seconds();
    mPlayDuration = 0;
    if (AnalyticHelper* analytics = AnalyticHelper::instance())
        analytics->GameStart(IsNoFirstGame());
    StartUpdateBackground();
    // Reported in whole units of 100 MB: 8192 MB gives 81.92 and is sent as 81.
    const float ram = static_cast<float>(GameContext::current().device().memoryMb) / 100.0f;
    fire("system_memory_size", {{"ram", static_cast<std::int64_t>(ram)}});
    // The screen stays awake: the window keeps the screen saver off.
}

void MainScript::StartUpdateBackground() {
    GameLog::Info("MainScript BeginUpdate {0}ms", elapsedMillisPart());
    UpdateHelper::Instance().BeginUpdate(RemoteUrl, ResGroup, MaxTaskCount,
                                         CheckUpdate && GlobalFunc::InternetReachability());
}

int MainScript::elapsedMillisPart() const {
    const double seconds = GameContext::current().clock().seconds() - mBeginSeconds;
    // Only the part below a full second: 2.345 s after the start this gives 345.
    return static_cast<int>(std::fmod(seconds * 1000.0, 1000.0));
}

void MainScript::onStart() {
    if (!isLive_) return;
    const int saved = DataManager::DebugLevel();
    // A saved level of 1 or more overrides the component's own DebugLevel.
    GameLog::SetDebugLevel(saved >= 1 ? static_cast<EDebugLevel>(saved) : DebugLevel);
    InitSocial();
    InitSound();
    InitCrashReport();
    InitLeaderboard();
    // Has to come before the "effectswitch" event, because it replaces an unset visual effect
    // value with the one chosen for this device.
    ApplyLowState();
    fire("ram_size", {{"newram", static_cast<std::int64_t>(GlobalFunc::GetMemoryLevel())}});
    fire("effectswitch", {{"state", static_cast<std::int64_t>(DataManager::IsVisualEffect())}});
    BeginGameEnter();
}

void MainScript::InitAttribution() {
    const Settings& settings = GameContext::current().settings();
    ServiceBackends::Instance().attribution().start(settings.getString("attribution_dev_key"),
                                                    settings.getString("attribution_app_id"));
    GameLog::Debug("(GameLog)=> {0} ", "attribution started");
}

void MainScript::InitSocial() {
    // The social service is the log on this platform: the activation is all it hears.
    GameLog::Debug("(GameLog)=> {0} ", "app activated");
}

void MainScript::InitSound() {
    SoundManager& sound = SoundManager::Instance();
    // The saved switches are passed on as volumes.
    sound.SetMusic(static_cast<float>(DataManager::IsMusicOn()));
    sound.SetSound(static_cast<float>(DataManager::IsSoundOn()));
}

void MainScript::InitCrashReport() {
    // Crash reports stay in the log here. The service's id is a secret
    // setting: it is checked, never written out.
    const std::string appId = GameContext::current().settings().getString("crash_report_app_id");
    if (appId.empty()) {
        GameLog::Warn("crash reports off: the setting crash_report_app_id is empty");
        return;
    }
    GameLog::Debug("(GameLog)=> {0} ", "crash reports on");
}

void MainScript::InitLeaderboard() {
    Leaderboard::Instance();
}

int MainScript::IsFirstEnter() const {
    // The default of 1 makes a missing entry count as a first visit.
    return prefs().getInt(kFirstEnterKey, 1);
}

void MainScript::SetIsFirstEnter(int value) {
    prefs().setInt(kFirstEnterKey, value);
}

void MainScript::BeginGameEnter() {
    // The first visit only records its time and clears the flag; return visits are measured
    // against that time.
    if (IsFirstEnter() == 1) {
        setNewUser(true);
        writeSavedDate(kFirstPlayTimeKey, now());
        SetIsFirstEnter(0);
        return;
    }
    const int reported = prefs().getInt(kNextReportDayKey, 0);
    const WallTime first = readSavedDate(kFirstPlayTimeKey, firstOfJanuary2000());
    // Days of the year only: a first play on 31 December gives a negative
    // difference on 1 January, and no visit is counted.
    const int days = localDayOfYear(now()) - localDayOfYear(first);
    for (const auto& [mark, event] :
         {std::pair{1, "user_homevisit_2nd"}, std::pair{3, "user_homevisit_3rd"},
          std::pair{7, "user_homevisit_7th"}}) {
        // The preference holds the mark reported last, so each visit event is sent once. With a
        // first play on day 40, a start on day 43 gives 3, sends the third-day event and stores 3;
        // another start that day finds 3 stored and sends nothing.
        if (reported != mark && days == mark) {
            fire(event, {}, true);
            prefs().setInt(kNextReportDayKey, mark);
            return;
        }
    }
}

const std::vector<std::string>& MainScript::AllTables() {
    // The lists are read on the first call and then kept; an empty table list is read again.
    // _Initialize catches a TableError from here.
    if (!mAllTables.empty()) return mAllTables;
    TextAssetManager& texts = TextAssetManager::Instance();
    GameLog::Debug("Preload Tables Files {0}",
                   texts.ReadPackageText("LocalData/Tables").value_or(""));
    mAllTables = ReadPackageNameList("LocalData/Tables");
    GameLog::Debug("Preload Local Files {0}",
                   texts.ReadPackageText("LocalData/Local").value_or(""));
    mExistFiles = ReadPackageNameList("LocalData/Local");
    // The copy in the statics lets FileExistLocal answer without going through the instance.
    statics().existFiles = mExistFiles;
    statics().existFilesRead = true;
    return mAllTables;
}

bool MainScript::FileExistLocal(std::string_view file) {
    // Answers false until AllTables has read the list, so a false before that says nothing about
    // the file. Names are compared exactly, including case.
    if (!GameContext::exists() || !statics().existFilesRead) return false;
    for (const std::string& name : statics().existFiles)
        if (name == file) return true;
    return false;
}

Routine MainScript::WaitForReady() {
    co_await waitUntil([] {
        // The instance is looked up on each poll instead of being captured, so the wait stays
        // valid if the main script is destroyed or replaced meanwhile.
        const MainScript* main = existing();
        return main && main->Ready();
    });
}

void MainScript::UpdateFinish() {
    GameLog::Info("MainScript UpdateFinish {0}ms", elapsedMillisPart());
    // The work runs as a routine on this component, so the caller gets control back before the
    // tables are loaded.
    startRoutine(*this, _Initialize());
}

Routine MainScript::_Initialize() {
    try {
        AllTables();
    } catch (const TableError& error) {
        // Each failure path returns before mReady is set, so routines in WaitForReady keep waiting
        // and no scene starts on incomplete data.
        FailStartup(error.info());
        co_return;
    }
    // Held as a member because the loading spans several frames and Finish is called on the same
    // loader afterwards.
    tables_ = std::make_unique<TableLoading>();
    tables_->Begin();
    // Tables of the package answer at once; those of the downloaded group in
    // later frames.
    TableLoading* loading = tables_.get();
    co_await waitUntil([loading] { return loading->Done(); });
    BackgroundBlurWnd::SetVisible(false);

    // Every table manager, then the account.
    if (auto error = tables_->Finish()) {
        FailStartup(*error);
        co_return;
    }
    // Yields a frame between the heavy steps, so the loading screen can be drawn in between.
    co_await nextFrame();
    try {
        // The account comes after the tables, in keeping with Finish having succeeded just above.
        DataManager::InitAllData();
    } catch (const TableError& error) {
        FailStartup(error.info());
        co_return;
    }
    co_await nextFrame();
    GameLog::Info("Finish Init All Config {0}ms", elapsedMillisPart());

    if (UIRoot* root = UIRoot::Instance(); root && !root->CommonComponentExists())
        root->CreateCommonComponent();

    // From here on in one frame: a scene that waits for the flag sees the
    // tuning values, the daily reset and the checked last song.
    mReady = true;
    // No wait may be added between setting the flag and the end of the routine, or a waiting scene
    // could run with old tuning values or before the daily reset.
    CopyCameraShake();
    InitDayResetAll();
    CheckLocalRecord();
}

void MainScript::CopyCameraShake() {
    const RemoteData1* row = RemoteDataManager::Instance().GetItem(RemoteDataManager::kShakeRow);
    if (!row) return;  // table loading made sure it is there
    GoldFingerManager& tuning = GoldFingerManager::Instance();
    tuning.shakeTime = row->ShakeTime;
    tuning.shakeAmount = row->ShakeAmount;
    tuning.shakeDecreaseFactor = row->ShakeDecreaseFactor;
    tuning.shakeVector3 = glm::vec3(row->ShakeX, row->ShakeY, row->ShakeZ);
}

void MainScript::InitDayResetAll() {
    const CivilTime today = toLocalCivil(now());
    // Year and day in one number: day 60 of 2024 gives 2024060. A day never exceeds 366, so the
    // same day in two years gives different keys.
    const int key = today.year * 1000 + dayOfYear(today);
    if (key == DataManager::GameDayofYear()) return;
    // The key is saved after the reset, so a reset that is cut short is done again at the next
    // start.
    DoDayResetAll();
    DataManager::SetGameDayofYear(key);
}

void MainScript::DoDayResetAll() {
    // A rating once given is not asked for again on a later day.
    if (!DataManager::HasRated()) DataManager::SetOpenRateUsCount(0);
    DataManager::SetDayAchieveThreeStarCount(0);
}

void MainScript::CheckLocalRecord() {
    const int last = DataManager::LastPlaySongId();
    // 0 means no last song. An id whose row is no longer in the song table is set back to 0, so
    // later code does not look for it.
    if (last != 0 && !SongDataManager::Instance().GetItem(last)) DataManager::SetLastPlaySongId(0);
}

void MainScript::FailStartup(const TableErrorInfo& error) {
    startupError_ = error;
    const std::string message = error.message();
    log::error("Start-up stopped: {}", message);
    // Above the first loading screen, as given (a file name is no text key).
    auto box = MessageBoxWnd::Instance();
    // The layer and the handlers are set before Show. Both OK and closing the box quit with the
    // same exit code, so the player cannot go on with missing tables.
    box->mCanvasLayer = ECanvasLayer::Guide;
    box->OnClickedOk = [](Object*) { GlobalFunc::QuitGame(kStartupFailedExitCode); };
    box->OnCloseEvent = [](Object*) { GlobalFunc::QuitGame(kStartupFailedExitCode); };
    box->Show(message, MessageBoxWnd::Style::OK, std::string());
    box->SetTitle(UILocalization::Name("startup_failed"));
    // If no box exists after all, nobody could press OK, so the game quits at once.
    if (!Window<MessageBoxWnd>::Exist()) GlobalFunc::QuitGame(kStartupFailedExitCode);
}

// ---- services to the running game ----

void MainScript::LevelLoadFinish(BaseScene& scene) {
    // A Ref instead of a plain pointer lets the routine notice that the scene went away during the
    // delay.
    startRoutine(*this, _LevelLoadFinish(Ref<BaseScene>(&scene)));
}

Routine MainScript::_LevelLoadFinish(Ref<BaseScene> scene) {
    co_await waitSeconds(kLoadFinishDelay);
    // Waits for one end of frame at most, not until the game is ready.
    if (!mReady) co_await waitEndOfFrame();
    // A scene that is gone by now left for another one, whose own finish
    // hides the loading screen it shows: this one must not.
    BaseScene* live = scene.get();
    if (!live) co_return;
    OnEnterLevel(*live);
    GlobalFunc::ShowLoading(false);
    DataManager::Sethasloadingtut(true);
}

void MainScript::OnEnterLevel(BaseScene& scene) {
    mScene = Ref<BaseScene>(&scene);
    const std::string name = scene.SceneName();
    // Only the two play scenes hide the loading screen from here; _LevelLoadFinish hides it for
    // the others right after this call.
    if (name == "GameScene" || name == "GameLevel") ShowBackgroud(false);
}

void MainScript::ShowBackgroud(bool show) {
    GlobalFunc::ShowLoading(show);
}

void MainScript::onAppPause(bool paused) {
    if (!isLive_) return;
    OnPauseCallback(paused);
}

void MainScript::OnPauseCallback(bool pauseStatus) {
    // Comparing with _isPaused filters repeated notices. The play-time bookkeeping below runs
    // whether or not the override is in use.
    if (usePauseOverride && pauseStatus != _isPaused) {
        log::info("{}", pauseStatus ? "App was paused." : "App was resumed.");
        PauseOverride(pauseStatus);
    }
    const double seconds = GameContext::current().clock().seconds();
    if (pauseStatus) {
        mLastActiveTime = now();
        // Adds the stretch that just ended. Active from second 10 to 70 adds 60; after a resume at
        // 100, PlayDuration at 130 gives 60 + 30 = 90.
        mPlayDuration += static_cast<float>(seconds - mStartActiveSeconds);
    } else {
        mStartActiveTime = now();
        mStartActiveSeconds = seconds;
        InitSocial();
    }
}

void MainScript::PauseOverride(bool pause) {
    GameLog::Debug(pause ? "(Pause Override) Pause game while ad is shown."
                         : "(Pause Override) Resume game after ad is closed.");
    // Tested here as well as in OnPauseCallback, so a direct call with an unchanged state does not
    // touch the volume or the ad state.
    if (pause == _isPaused) return;
    world().service<AudioSystem>().setVolume(pause ? 0.0f : 1.0f);
    // The ad state goes back to NONE on pausing and on resuming alike.
    AdsManager::mAdPlayState() = AdPlayState::NONE;
    _isPaused = pause;
}

float MainScript::PlayDuration() const {
    const double seconds = GameContext::current().clock().seconds();
    return mPlayDuration + static_cast<float>(seconds - mStartActiveSeconds);
}

bool MainScript::IsNoFirstGame() {
    // -1 means not asked yet in this session. The old value is read before today's is written; in
    // the other order a first game would never be recognised. The day written is at least 1, so
    // the next launch reads a value above 0, while this session keeps its first answer.
    if (mIsFirst == -1) {
        mIsFirst = prefs().getInt(kIsFirstGameKey, 0) > 0 ? 1 : 0;
        prefs().setInt(kIsFirstGameKey, localDayOfYear(now()));
    }
    return mIsFirst > 0;
}

void MainScript::ApplyLowState() {
    const float memory = GlobalFunc::GetMemoryLevel();
    // A negative value means that no choice is saved, so a choice made earlier is kept. The memory
    // level is cut to one decimal: 3071 MB counts as 2.9 and turns effects off, 3072 MB counts as
    // 3.0 and turns them on.
    if (DataManager::IsVisualEffect() < 0) DataManager::SetIsVisualEffect(memory >= 3.0f ? 1 : 0);
    GoldFingerManager& tuning = GoldFingerManager::Instance();
    tuning.rtCamera = 100;
    tuning.beatEffect = 1;
    // Derived from the visual effect value, so it must follow the default set above.
    DataManager::SetIsEffect(DataManager::IsVisualEffect() > 0 ? 1 : 0);
}

void MainScript::SetLowResolution() {
    // rtCamera is a percentage: 50 renders at half scale, and 10 is raised to the lower limit of
    // 0.25. ApplyLowState sets it to 100, which means full scale until something changes it.
    const float scale = GoldFingerManager::Instance().rtCamera * 0.01f;
    world().service<Renderer>().settings().renderScale = std::clamp(scale, 0.25f, 1.0f);
}

void MainScript::ResetResolution() {
    // Restores the renderer only; rtCamera keeps its value, so a later SetLowResolution applies
    // the same scale again.
    world().service<Renderer>().settings().renderScale = 1;
}

std::string MainScript::UserId() const {
    // There is no user id here, so callers get an empty string.
    return {};
}

}  // namespace qv::game
