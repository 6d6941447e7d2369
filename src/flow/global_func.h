#pragma once
// The game's facade: the one door through which every part of the game
// reaches the shared services: windows and the loading screen, scenes,
// hints and dialogs, sound, the song and equipment rules, spending, the
// rewarded-ad round trip, device facts, imported songs, video songs,
// sharing and web pages, and the seasonal period. It keeps a handful of
// values that several windows share; like every piece of game state they
// live in the running GameContext and go with it.
//
// The bus functions (SendMessage, addListener...) are in core/messages.h.
// Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/analytics/analytic_params.h"
#include "core/analytics/event_type.h"
#include "core/cost_type.h"
#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "core/platform_links.h"
#include "core/song_item.h"
#include "data/song_data.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_manager.h"
#include "services/ads/ad_type.h"
#include "ui/window.h"

namespace qv {
class Object;
class Template;
}  // namespace qv

namespace qv::game {

class SongConfig;

namespace GlobalFunc {

// ---- shared values (per game) ----

struct SharedState {
    int defaultSkinId = 8956;  // the outfit worn when none is selected
    // Which reward the asking card's reward step gives: 0 its own item, 1 a
    // gem bonus offered when gems were short.
    int adRewardType = 0;
    std::vector<std::string> NameList;           // scene objects the level hides (debug console)
    std::vector<ISongItem*> Isongs;              // song cards for ChangeMusicNotes, in order
    std::optional<std::vector<int>> NewSongIds;  // cache of isNewSong
    bool isfromSettleWnd = false;
    int MoreHotSongNeedTimes = 5;
    int mCurrentTheme = -1;      // -1: not chosen yet
    std::vector<int> GroupSort;  // song-group keys in the home list's order
    bool IsPlayBackMusic = false;
    std::map<std::string, std::string> songsDIY;  // file name without extension -> path
    bool isYTB = false;                           // the song import runs through the video search
    bool ShouldPopUpTask = false;
    // SetSongItemPos: the running total and the totals reached per song.
    float songItemTotal = 0;
    std::map<int, float> songItemPos;
};
SharedState& state();

inline int& defaultSkinId() {
    return state().defaultSkinId;
}
inline int& adRewardType() {
    return state().adRewardType;
}
inline std::vector<std::string>& NameList() {
    return state().NameList;
}
inline bool& isfromSettleWnd() {
    return state().isfromSettleWnd;
}
inline int& MoreHotSongNeedTimes() {
    return state().MoreHotSongNeedTimes;
}
inline int& mCurrentTheme() {
    return state().mCurrentTheme;
}
inline std::vector<int>& GroupSort() {
    return state().GroupSort;
}
inline bool& IsPlayBackMusic() {
    return state().IsPlayBackMusic;
}
inline std::map<std::string, std::string>& songsDIY() {
    return state().songsDIY;
}
inline bool& isYTB() {
    return state().isYTB;
}
// The tip page the next loading screen shows.
int& loadingTipsIndex();
// Never set true by the game; the seasonal gift window clears it.
inline bool ShouldPopTask() {
    return state().ShouldPopUpTask;
}
inline void SetShouldPopUpTask(bool value) {
    state().ShouldPopUpTask = value;
}

// ---- windows ----

// Shows window T (opening it first when it is not open), then runs onOpen.
// Logs "<T>_startTime:", "<T>_endTime:" and "<T>_delta:" with real seconds.
template <class T>
void OpenWnd(std::function<void()> onOpen = {});
// Runs onLoad at once; nothing needs preloading.
inline void PreloadWnd(const std::function<void()>& onLoad) {
    if (onLoad) onLoad();
}

// true: shows the loading screen (opening it when needed); false: hides it
// when it is open.
void ShowLoading(bool show);
// Shows or hides the banner's backdrop, unless the banner is still loading.
void ShowBannerBg(bool show);
// The tip window with str (opening it); HideTips hides it.
void SetTips(const std::string& str);
void HideTips();
// The confirm dialog: title and button texts as given (already localized),
// msg a localization key. isInGame has no effect.
void ShowChooseBoxWithBlur(const std::string& title, const std::string& msg,
                           const std::string& okStr, const std::string& cancelStr,
                           std::function<void(Object*)> okEvent,
                           std::function<void(Object*)> cancelEvent, bool isInGame = false,
                           bool needShowIcon = false);
// The message box with msg as given and an OK button.
void ShowDebugBox(const std::string& msg);
void ShowToastBox(const std::string& msg);
// Activates or deactivates the seasonal "back to top" button under the UI root.
void ChrisBowlView(bool turn);
// Starts a 1 s colour tween of the dim backdrop's gradient toward the current
// theme; the newest tween wins. page has no effect.
void ChangeBackground(int page = 0);
// The current theme's backdrop colours on the dim backdrop, at once.
void SetInitBackGround(int page = 0);
// A copy of the template named `name` under parent, with the template's scale.
Object* DuplicatePrefab(const Template& prefab, const std::string& name, Object* parent);

// ---- scenes ----

// Scene names ("Home", "Game", a scenery scene) are the templates under
// "scenes/"; the platform showcase is "showcase/scene".
std::string ScenePath(std::string_view name);
// The name of the scene that objects are being made in (the active one),
// without its folder: "Home" while "scenes/Home" loads or runs.
std::string ActiveSceneName();
// Loads the scene alone in place of every loaded one, at the frame's end.
// "Game" first drops the cached assets that nothing holds any more.
void LoadScene(std::string_view name);
// A load in the given mode; the handle reports when it is done.
SceneLoad LoadScene(std::string_view name, SceneLoadMode mode);
// Makes the loaded scene of that name the active one; false when none is loaded.
bool SetActiveScene(std::string_view name);

// Ends the process after this frame with the exit code (core/quit_request.h).
void QuitGame(int exitCode);
std::optional<int> QuitRequested();

// ---- sound ----

// Loads the one sound, plays it once at the effect volume, then runs onPlay
// (also when the sound is missing: the loaders log that).
void PlaySound(const std::string& soundName, std::function<void()> onPlay = {});
// The same after delay seconds of game time (at once when delay <= 0).
void PlaySound(const std::string& soundName, float delay, std::function<void()> onPlay);
void PlayMusic(const std::string& file, bool loop = true, float startTime = 0);
void PlayMusicDIY(const std::string& file, bool loop, float startTime);
void StopMusic();
// The home music: the last played song's audio (song 1001 when none), looping
// from 0 s, at volume 1 or 0 by the music switch.
void PlayBackMusic();
void StopBackMusic();
// The clip's length in seconds; 0 when it is missing.
float GetClipTime(const std::string& clipName);

// ---- rewarded ads and analytics ----

// Hands the request to the ad manager; the outcome arrives later through
// OnAdDidCallback or failCallback("error").
void ShowRewardAd(AdType type, std::function<void(const std::string&)> failCallback,
                  AdRewardSource source, bool wait);
// Called by the ad manager alone, once a shown ad closed after its reward was
// granted: runs source's reward step for AdType 1..12 but ShowInts (nothing
// when the source is gone).
void OnAdDidCallback(AdType type, IAdRewarded* source);
void OnAdDidCallback(AdType type, const AdRewardSource& source);
// Reports the event, paged, when the analytics component is there.
void PushEvent(Event_Type type, AnalyticParams data = {});
// No interstitial ad is ever shown.
inline void ShowIntersAd(bool /*isSettlement*/) {}

// ---- spending ----

// Takes count gems or revive coins from the account; false (nothing taken,
// no message) when the balance is short. Any other kind takes nothing and
// succeeds. isRecordCost has no effect.
bool PayCost(ECostType type, int count, bool isRecordCost = true);

// ---- songs ----

// The song to offer after sData, or none.
const SongData* GetNextUnlockMusic(const SongData& sData);
// captal entries: the diamond-locked songs of the hot list in order, the
// rest empty.
std::vector<std::optional<SongData>> GetUnlockSeveralSongs(int captal);
// The song is on the current language's new-song list (read once per game).
bool isNewSong(int songId);
// The song's name and author are written in Thai.
bool IsThaiMusicName(int songId);
void AddISong(ISongItem* Isong);
void RemoveISong(ISongItem* Isong);
void ChangeMusicNotes();
// Every song is open from the start: none of these finds anything to offer.
inline bool ShowLevelUp(int /*stars*/) {
    return false;
}
inline bool TryPopMoreSongs() {
    return false;
}
inline bool NeedShowMoreSongs() {
    return false;
}
// Fades the results window out when it is open.
void TryPopHardModeTip(int songId, bool isTry);
// On a local network: pre-downloads the audio and charts of the first song
// after the playing one that is not available yet.
void StartBackgroudLoad();
// Drops the resource kit's queued and running downloads.
void StopBackgroudLoad(std::string_view exclude = {});
const SongConfig* GetSongConfig();
int GetUnlockLevel();
void SetSongItemPos(int songId, float height);
float GetSongItemPos(int songId);

// ---- weapons and outfits: every one is open ----

inline int GetUnlockWeaponId() {
    return -1;
}
inline int GetOneUnlockSkinId() {
    return -1;
}
inline bool hasShopUnlock() {
    return true;
}
inline int GetTryWeaponId() {
    return -1;
}
inline bool NeedShowTryWeaponTipsWnd() {
    return false;
}
inline void TryWeaponOver(const void* /*caller*/, const void* /*wData*/) {}

// ---- device and platform ----

// System memory in GB with one decimal, cut: 3780 MB gives 3.6.
float GetMemoryLevel();
float MemoryLevelOf(int memoryMb);
// The processor frequency in MHz; 0 when the machine does not tell.
int GetProcessorFrequency();
// Any network is reachable (a network interface other than loopback is up).
bool InternetReachability();
bool IsWifi();

// The music-scan permission: 1 granted, 0 not yet, -1 refused for good. The
// desktop always grants it.
int GetPerMissionSearchYTB();
void CheckPermissionSearchYTB();
// Asks for the permission and scans on a grant.
void GetPerMissionScanning();
// Lists the audio files of the music folder off the frame thread, then puts
// them into songsDIY (the first path of a name wins) and opens the import
// window with them. A call while a scan runs does nothing.
void ScanningSongs();
void AddToDictionary(const std::string& key, const std::string& value);
void CallOnResume();

// The imported songs: a row for every chart under "<data folder>/DIYNotes".
std::vector<SongData> GetDIYSongs();
std::vector<SongData> GetDIYYTBSongs();
// The id of an imported song: a hash of its name, never positive.
int GetDIYSongId(std::string_view name);
std::string GetPersisentPath();

// The video id of the playing song's link: from 3 characters after the first
// "?" (the whole link from its third character when there is none) to the
// first "&", else the first "@". Empty unless it holds only letters, digits,
// "-" and "_".
std::string GetVideoID();
std::string VideoIdOfLink(std::string_view link);
// The saved video quality as a player quality name ("small" ... "highres"),
// empty for an unknown setting.
std::string GetVideoQuality();
std::string VideoQualityName(int quality);

// Logs the share and hands it to the share sheet.
void DoNativeShare(const std::string& title, const std::string& text);
// Shares shareText followed by the store short link (setting share_link).
void DoShareAppStore(const std::string& shareText);
// The store page of the app; empty without the setting store_url.
std::string GetAppUrl();
void RateUs();
void Privacy();
void TermOfService();
void AboutUs();
// Where links are opened and shares go (core/platform_links.h).
using ::qv::game::PlatformLinks;
using ::qv::game::platformLinks;

// The seasonal event runs until its configured end (UTC).
bool DuringChristmas();
// The colour theme id: on first use the theme of group row -1 during the
// seasonal event, else of row 1; then the kept value.
int currentTheme();
void setCurrentTheme(int theme);
// The song window scrolls back to its first tab for the seasonal unlock.
void SetToChrisUnlockPos(int chrisIndex);

// Today's day of the week by the local clock, Sunday 0 to Saturday 6.
int GetWeekDay();
// Rich text drawing the number with sprite digits ("<sprite=4><sprite=2>" in
// a white colour tag; 0 is "<sprite=0>" alone).
std::string ConvertNumber(int number);

}  // namespace GlobalFunc

// Touch lock around window animations and a blocking overlay.
namespace Global {
// false: switches the UI's touch handling off (remembering it); true: on again.
void SetTouchEventEnable(bool active);
void ShowLoadingStart(bool showBg);
void ShowLoadingEnd();
// longTime ms after 1970-01-01 00:00 plus the whole hours of the machine's
// offset from UTC (minutes of an offset dropped).
WallTime JSLongToDataTime(long long longTime);
}  // namespace Global

namespace Util {
// Starts the level with the song of that id: it becomes DataManager's
// PlaySong and the "Game" scene loads. An unknown id logs and does nothing.
void QuickPlay(int songId);
}  // namespace Util

// ---- template definitions ----

namespace GlobalFunc {
namespace global_func_detail {
double realSeconds();
}

template <class T>
void OpenWnd(std::function<void()> onOpen) {
    const std::string name = Window<T>::Instance()->ClassName();
    const double start = global_func_detail::realSeconds();
    GameLog::Debug("{}_startTime:{}", name, start);
    PreloadWnd([&] {
        auto window = Window<T>::Instance();
        if (Window<T>::Exist())
            window->Show();
        else
            window->Open();
        if (onOpen) onOpen();
    });
    const double end = global_func_detail::realSeconds();
    GameLog::Debug("{}_endTime:{}", name, end);
    GameLog::Debug("{}_delta:{}", name, end - start);
}

}  // namespace GlobalFunc
}  // namespace qv::game
