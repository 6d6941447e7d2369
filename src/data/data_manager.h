#pragma once
// The player's saved state: every saved value that is neither a table row's
// own field nor the wallet (Account). Each property reads or writes one key of
// the game's Preferences on every access; nothing is cached unless said.
//
// Conventions of the store:
// - Saved booleans are integers. Value properties return the stored 0 or 1
//   unchanged and callers compare with 1 (IsNeedTutorial() is
//   NeedTutorial() == 1). The two guard flags (hasloadingtut, hasInitProfile)
//   read true above 0 and can only be set, never cleared.
// - Dates are ISO 8601 text in UTC ("2024-05-01T18:30:00Z"), the same on
//   every machine and locale; text that cannot be read back gives the
//   property's default date.
// - A missing key is a fresh install's state: the listed default.
//
// DataManager holds no state of its own: its run-time values (PlaySong,
// mAccount, play counters...) live in the running GameContext and go with it.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/base/clock.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class Account;
class SongData;
class TryPlaySong;
class UISongItem;

// The run-time values of DataManager, alive for one game (process lifetime in
// the shipped game). Reached through DataManager::statics().
struct DataManagerStatics {
    std::shared_ptr<SongData> PlaySong;     // the song being played or about to be
    std::unique_ptr<Account> mAccount;      // made by DataManager::InitAllData
    bool IsFirstOpen = true;                // first home set-up of the process
    int mAuditionId = -1;                   // song whose preview plays; -1 none
    bool IsFirstOpenShowRateUs = true;      // first song-list activation of the process
    bool hpad = false;                      // debug console switch
    std::vector<int> dirtySongs;            // songs whose cards must be redrawn
    Ref<TryPlaySong> tryPlaySong;           // the song-preview player in use
    UISongItem* LoadTryPlaySong = nullptr;  // card whose preview loads (cleared by the card)
    float PlaySongLength = 0;               // seconds
    int TotalPlayCount = 0;
    int PlayCount = 0;
    int PlayCountForAd = 0;
    bool IsFirstSong = false;  // the tutorial's first song is on
    int FiristSongMissNum = 0;
    int isLowLevel = 0;  // cache of the stored low-end flag
    // Ad revenue thresholds of one day per country code, in the order of
    // Event_AdLTV_OneDay_Top.
    std::map<std::string, std::array<float, 5>, std::less<>> AdLTV_OneDay_Top_Dic;

    DataManagerStatics();
    ~DataManagerStatics();
    DataManagerStatics(const DataManagerStatics&) = delete;
    DataManagerStatics& operator=(const DataManagerStatics&) = delete;
};

class DataManager {
  public:
    DataManager() = delete;

    static DataManagerStatics& statics();

    // Creates the Account (statics().mAccount) and runs its Init. Start-up
    // calls it once, after the tables are loaded. Throws TableError (and
    // keeps no account) when the package's account file is broken.
    static void InitAllData();
    static Account* mAccount() { return statics().mAccount.get(); }

    // Run-time values, read and written in place.
    static std::shared_ptr<SongData>& PlaySong() { return statics().PlaySong; }
    static bool& IsFirstOpen() { return statics().IsFirstOpen; }
    static int& mAuditionId() { return statics().mAuditionId; }
    static bool& IsFirstOpenShowRateUs() { return statics().IsFirstOpenShowRateUs; }
    static bool& hpad() { return statics().hpad; }
    static std::vector<int>& dirtySongs() { return statics().dirtySongs; }
    static Ref<TryPlaySong>& tryPlaySong() { return statics().tryPlaySong; }
    static UISongItem*& LoadTryPlaySong() { return statics().LoadTryPlaySong; }
    static float& PlaySongLength() { return statics().PlaySongLength; }
    static int& TotalPlayCount() { return statics().TotalPlayCount; }
    static int& PlayCount() { return statics().PlayCount; }
    static int& PlayCountForAd() { return statics().PlayCountForAd; }
    static bool& IsFirstSong() { return statics().IsFirstSong; }
    static int& FiristSongMissNum() { return statics().FiristSongMissNum; }

    // --- Settings ("Is..." switches: 1 on, 0 off) ---
    static int IsMusicOn();  // default 1
    static void SetIsMusicOn(int value);
    static int IsSoundOn();  // default 1
    static void SetIsSoundOn(int value);
    static int IsVibrate();  // default 1
    static void SetIsVibrate(int value);
    static int IsCameraShake();  // default 1
    static void SetIsCameraShake(int value);
    // -1 until start-up decides it from the device's memory.
    static int IsVisualEffect();
    static void SetIsVisualEffect(int value);
    // Effects in force; 0 or less hides what low-end devices drop. Default -1.
    static int IsEffect();
    static void SetIsEffect(int value);
    static int IsHitSoundOn();  // default 0
    static void SetIsHitSoundOn(int value);
    static int HitSoundTouched();
    static void SetHitSoundTouched(int value);
    static int VideoQuality();  // key "VideoPlayerQuality", default 1
    static void SetVideoQuality(int value);
    static int DebugLevel();  // above 0 replaces the start-up log level
    static void SetDebugLevel(int value);
    static int MusicDelayTime();  // milliseconds, default -150
    static void SetMusicDelayTime(int value);
    static int SelectedTheme();
    static void SetSelectedTheme(int value);
    static float SoungDelay();
    static void SetSoungDelay(float value);

    // --- Flags ---
    static int CreatShortScr();  // default 1: the shortcut was not offered yet
    static void SetCreatShortScr(int value);
    static int NeedTutorial();  // default 1
    // Clearing a pending tutorial (1 -> 0) reports the tutorial level "-1" as
    // finished before the write.
    static void SetNeedTutorial(int value);
    static bool IsNeedTutorial() { return NeedTutorial() == 1; }
    static int FirstTutorial();  // default 1
    static void SetFirstTutorial(int value);
    static bool hasloadingtut();  // guard flag
    static void Sethasloadingtut(bool value);
    static bool hasInitProfile();  // guard flag
    static void SethasInitProfile(bool value);
    static int EventFirstPlay();
    static void SetEventFirstPlay(int value);
    static int EventFirstShowAdvSuccess();  // key "FirstShowAdvSuccess"
    static void SetEventFirstShowAdvSuccess(int value);
    static int WelldoneOrNewbiesReward();
    static void SetWelldoneOrNewbiesReward(int value);
    static int ShowNewUserReward();
    static void SetShowNewUserReward(int value);
    static int ShowLevelUp();
    static void SetShowLevelUp(int value);
    static int HasFreeTryDIY();
    static void SetHasFreeTryDIY(int value);
    static int HasClickDIYInfo();
    static void SetHasClickDIYInfo(int value);
    // Always true; the setter stores the negation of its argument.
    static bool GetFreeYouTubeSearch() { return true; }
    static void SetGetFreeYouTubeSearch(bool value);
    static int hasPopMoreHardModeTip();
    static void SethasPopMoreHardModeTip(int value);
    static int canPopMoreHardModeTip();
    static void SetcanPopMoreHardModeTip(int value);
    static int canPopMoreHotSongs();  // default 1, re-armed on a new day
    static void SetcanPopMoreHotSongs(int value);

    // --- Counters ---
    static int SettlementTimes();
    static void SetSettlementTimes(int value);
    static int RecentPopInSettleMentWnd();
    static void SetRecentPopInSettleMentWnd(int value);
    static int RecentPopInSettleSortId();
    static void SetRecentPopInSettleSortId(int value);
    static int NotClickWeaponBtnInPlayGameWndTimes();
    static void SetNotClickWeaponBtnInPlayGameWndTimes(int value);
    static int LastPlaySongId();  // key "LastPlaySong", default 0
    static void SetLastPlaySongId(int value);
    // The home screen's song: LastPlaySongId, with 0 or less replaced by 1001
    // (and 1001 stored).
    static int mBackgroundId();
    static int OpenRateUsCount();
    static void SetOpenRateUsCount(int value);
    // The prompt counter that a confirmed rating stores: the library's
    // automatic prompts stop for good, the daily reset leaves it.
    static constexpr int kRatedCount = 999;
    static bool HasRated() { return OpenRateUsCount() >= kRatedCount; }
    static int GameDayofYear();  // year * 1000 + day of year of the last daily reset
    static void SetGameDayofYear(int value);
    static int DayAchieveThreeStarCount();
    static void SetDayAchieveThreeStarCount(int value);
    static int SettlementOccurCount();
    static void SetSettlementOccurCount(int value);
    static int NotReviveTimes();  // key "TodayReviveTimes"
    static void SetNotReviveTimes(int value);
    static int AdLTV_OneDay_Top_Index();
    static void SetAdLTV_OneDay_Top_Index(int value);

    // --- Device ---
    // Low-end device: detected once per installation, then stored.
    static bool IsLowLevel();
    static void SetIsLowLevel(bool value);
    // Tablet: stored value when set, else detected on each read.
    static bool isPad();
    static void SetisPad(bool value);
    static bool GetIsPadByPlatform();
    static bool GetIsLowerByPlatfrom();

    // --- Language ---
    // The UI language id; when none is stored, the device's language.
    static std::string Language();
    static void SetLanguage(std::string_view id);
    // Language as a platform language name, "English" when it names none.
    static std::string SystemLanguage();

    // --- Test bucket: "default2" or "Revive", drawn once per installation ---
    static std::string OtherChannel();
    static bool isReviveNear() { return OtherChannel() == "Revive"; }

    // --- Dates ---
    // Time of the last reset of the revive count; default 2000-01-01.
    static WallTime LastDayReviveTime();
    static void SetLastDayReviveTime(WallTime value);
    // True unless now lies on a later local date than the last touch. The
    // setters store now, whatever their argument.
    static bool HasClickInGameWeapon();
    static void SetHasClickInGameWeapon(bool value);
    static bool HasClickShopTab();
    static void SetHasClickShopTab(bool value);
    // Decimal ticks (100 ns units since 0001-01-01, local time) of the last
    // sign-in reminder; when none is stored, those of now minus one day.
    static std::string FinalSignPushDateTime();
    static void SetFinalSignPushDateTime(std::string_view ticks);

    // --- Per-day keys ---
    // Tab-switch ad offers of the UTC day of the month.
    static int DayShowAdOnSwitchTabCount();
    static void SetDayShowAdOnSwitchTabCount(int value);
    // Ad revenue of today (local day of the year) as decimal text, default "0".
    static std::string PlayerRevenue();
    // Stores the revenue and reports each daily milestone it passes once.
    static void SetPlayerRevenue(std::string_view value);
    static std::string PlayerCountry();
    static void SetPlayerCountry(std::string_view value);

    // Audio path of an imported song in the older record form: "DIYPath" +
    // the song id; SetDIYPath stores it under the id of the song's name.
    static std::string GetDIYPath(int songId);
    static void SetDIYPath(std::string_view name, std::string_view path);

    // --- This run, as start-up keeps it ---
    // Foreground seconds of this run, the current stretch included (0 before
    // start-up began).
    static float PlayDuration();
    // The game had been started before this run (false before start-up began).
    static bool IsNoFirstGame();

    enum class Event_AdLTV_OneDay_Top {
        AdLTV_OneDay_Top50Percent,
        AdLTV_OneDay_Top40Percent,
        AdLTV_OneDay_Top30Percent,
        AdLTV_OneDay_Top20Percent,
        AdLTV_OneDay_Top10Percent,
    };
    static std::string_view eventName(Event_AdLTV_OneDay_Top event);

    // Orders 2-D points by x alone: -1 when a.x < b.x, else 1.
    static int ThemeComparer(glm::vec2 a, glm::vec2 b) { return a.x < b.x ? -1 : 1; }
};

}  // namespace qv::game
