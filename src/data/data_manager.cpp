/*
 * Reads and writes the player's saved properties as preference keys, and derives the values that
 * need more work: device class, language, test bucket, daily counters and revenue milestones.
 * Storage is reached through the running GameContext, so these functions need a current one. Some
 * getters also write: the low-end flag, the test bucket and the home song are stored when a read
 * finds none, and reading a revenue of "0" rewinds the milestone index that SetPlayerRevenue
 * advances. Low-end detection asks for the test bucket, so it can trigger that draw.
 */
#include "data/data_manager.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "core/analytics/game_analytics.h"
#include "core/game_context.h"
#include "core/game_log.h"
#include "core/provided.h"
#include "core/util.h"
#include "data/account.h"
#include "data/diy_data.h"
#include "data/saved_date.h"
#include "data/start_up_facts.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"

namespace qv::game {
namespace {

using namespace std::chrono;

// Looked up on each call instead of being kept, because the store belongs to the current context
// and a kept reference could outlast it.
Preferences& prefs() {
    return GameContext::current().preferences();
}

int readInt(std::string_view key, int fallback) {
    return prefs().getInt(key, fallback);
}
void writeInt(std::string_view key, int value) {
    prefs().setInt(key, value);
}

// A day of the year, 1..366.
int dayOfYear(const CivilTime& c) {
    // Subtracting two sys_days leaves leap years to the calendar: 1 March gives 60 + 1 = 61 in
    // 2024 and 59 + 1 = 60 in 2023.
    const sys_days day{year{c.year} / month{static_cast<unsigned>(c.month)} /
                       std::chrono::day{static_cast<unsigned>(c.day)}};
    const sys_days first{year{c.year} / January / 1};
    return static_cast<int>((day - first).count()) + 1;
}

// 100 ns units since 0001-01-01 00:00 of a calendar time, plus a fraction.
std::int64_t ticksOf(const CivilTime& c, std::int64_t fractionTicks) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    constexpr std::int64_t kDaysFrom0001To1970 = 719'162;
    const sys_days day{year{c.year} / month{static_cast<unsigned>(c.month)} /
                       std::chrono::day{static_cast<unsigned>(c.day)}};
    // sys_days counts from 1970-01-01, so the offset moves the origin to year 1. One second past
    // that midnight gives (719162 * 86400 + 1) * 10000000 = 621355968010000000 ticks.
    const std::int64_t days = day.time_since_epoch().count() + kDaysFrom0001To1970;
    const std::int64_t secondsOfDay = c.hour * 3600 + c.minute * 60 + c.second;
    return (days * 86'400 + secondsOfDay) * kTicksPerSecond + fractionTicks;
}

}  // namespace

// Each row must stay in ascending order, because SetPlayerRevenue compares against one column at a
// time and moves right after a hit. A country without a row gets no milestones.
DataManagerStatics::DataManagerStatics()
    : AdLTV_OneDay_Top_Dic{
          {"US", {0.073f, 0.1f, 0.136f, 0.193f, 0.305f}},
          {"VN", {0.011f, 0.015f, 0.02f, 0.03f, 0.049f}},
          {"RU", {0.012f, 0.017f, 0.023f, 0.033f, 0.053f}},
      } {}

// Defined here, where Account is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
DataManagerStatics::~DataManagerStatics() = default;

DataManagerStatics& DataManager::statics() {
    return GameContext::current().singleton<DataManagerStatics>();
}

void DataManager::InitAllData() {
    // Held while it initialises: its recount writes through mAccount. A failed
    // Init (a broken package file) leaves no account behind.
    statics().mAccount = std::make_unique<Account>();
    try {
        // Whatever Init throws, the half-built account is dropped and the exception passed on, so
        // mAccount() returns null afterwards.
        statics().mAccount->Init();
    } catch (...) {
        statics().mAccount.reset();
        throw;
    }
}

// Plain saved values: one read with the default, or one write.
#define QV_INT_PREF(Name, Key, Default)      \
    int DataManager::Name() {                \
        return readInt(Key, Default);        \
    }                                        \
    void DataManager::Set##Name(int value) { \
        writeInt(Key, value);                \
    }

// The quoted key is what existing saves are filed under, so changing it makes a stored value read
// as the default. It need not match the accessor: NotReviveTimes lives under "TodayReviveTimes".
QV_INT_PREF(IsMusicOn, "IsMusicOn", 1)
QV_INT_PREF(IsSoundOn, "IsSoundOn", 1)
QV_INT_PREF(IsVibrate, "IsVibrate", 1)
QV_INT_PREF(IsCameraShake, "IsCameraShake", 1)
QV_INT_PREF(IsVisualEffect, "IsVisualEffect", -1)
QV_INT_PREF(IsEffect, "IsEffect", -1)
QV_INT_PREF(IsHitSoundOn, "IsHitSoundOn", 0)
QV_INT_PREF(HitSoundTouched, "HitSoundTouched", 0)
QV_INT_PREF(VideoQuality, "VideoPlayerQuality", 1)
QV_INT_PREF(DebugLevel, "DebugLevel", 0)
QV_INT_PREF(MusicDelayTime, "MusicDelayTime", -150)
QV_INT_PREF(SelectedTheme, "SelectedTheme", 0)
QV_INT_PREF(CreatShortScr, "CreatShortScr", 1)
QV_INT_PREF(FirstTutorial, "FirstTutorial", 1)
QV_INT_PREF(EventFirstPlay, "EventFirstPlay", 0)
QV_INT_PREF(EventFirstShowAdvSuccess, "FirstShowAdvSuccess", 0)
QV_INT_PREF(WelldoneOrNewbiesReward, "WelldoneOrNewbiesReward", 0)
QV_INT_PREF(ShowNewUserReward, "ShowNewUserReward", 0)
QV_INT_PREF(ShowLevelUp, "ShowLevelUp", 0)
QV_INT_PREF(HasFreeTryDIY, "HasFreeTryDIY", 0)
QV_INT_PREF(HasClickDIYInfo, "HasClickDIYInfo", 0)
QV_INT_PREF(hasPopMoreHardModeTip, "hasPopMoreHardModeTip", 0)
QV_INT_PREF(canPopMoreHardModeTip, "canPopMoreHardModeTip", 0)
QV_INT_PREF(canPopMoreHotSongs, "canPopMoreHotSongs", 1)
QV_INT_PREF(SettlementTimes, "SettlementTimes", 0)
QV_INT_PREF(RecentPopInSettleMentWnd, "RecentPopInSettleMentWnd", 0)
QV_INT_PREF(RecentPopInSettleSortId, "RecentPopInSettleSortId", 0)
QV_INT_PREF(NotClickWeaponBtnInPlayGameWndTimes, "NotClickWeaponBtnInPlayGameWndTimes", 0)
QV_INT_PREF(LastPlaySongId, "LastPlaySong", 0)
QV_INT_PREF(OpenRateUsCount, "OpenRateUsCount", 0)
QV_INT_PREF(GameDayofYear, "GameDayofYear", 0)
QV_INT_PREF(DayAchieveThreeStarCount, "DayAchieveThreeStarCount", 0)
QV_INT_PREF(SettlementOccurCount, "SettlementOccurCount", 0)
QV_INT_PREF(NotReviveTimes, "TodayReviveTimes", 0)
QV_INT_PREF(AdLTV_OneDay_Top_Index, "AdLTV_OneDay_Top_Index", 0)

#undef QV_INT_PREF

float DataManager::SoungDelay() {
    return prefs().getFloat("SoungDelay", 0);
}
void DataManager::SetSoungDelay(float value) {
    prefs().setFloat("SoungDelay", value);
}

int DataManager::NeedTutorial() {
    return readInt("NeedTutorial", 1);
}
void DataManager::SetNeedTutorial(int value) {
    // The stored value is tested before it is overwritten, so a second call with 0 finds 0 and
    // does not report the level again.
    if (value == 0 && NeedTutorial() == 1) {
        if (GameAnalytics* analytics = gameAnalytics("DataManager")) analytics->FinishLevel("-1");
    }
    writeInt("NeedTutorial", value);
}

bool DataManager::hasloadingtut() {
    return readInt("hasloadingtut", 0) > 0;
}
void DataManager::Sethasloadingtut(bool value) {
    if (value) writeInt("hasloadingtut", 1);
}
bool DataManager::hasInitProfile() {
    return readInt("hasInitProfile", 0) > 0;
}
void DataManager::SethasInitProfile(bool value) {
    if (value) writeInt("hasInitProfile", 1);
}

void DataManager::SetGetFreeYouTubeSearch(bool value) {
    writeInt("GetFreeYouTubeSearch", value ? 0 : 1);
}

int DataManager::mBackgroundId() {
    if (LastPlaySongId() <= 0) SetLastPlaySongId(1001);
    return LastPlaySongId();
}

// --- Device ---

bool DataManager::IsLowLevel() {
    int& cache = statics().isLowLevel;
    // The stored flag is read again on every call and overwrites the cached one; -1 means that
    // nothing has been decided yet. Detection then runs once and its 0 or 1 is saved, so later
    // calls skip it.
    cache = readInt("IsLowLevel", -1);
    if (cache == -1) {
        cache = GetIsLowerByPlatfrom() ? 1 : 0;
        writeInt("IsLowLevel", cache);
    }
    return cache == 1;
}
void DataManager::SetIsLowLevel(bool value) {
    statics().isLowLevel = value ? 1 : 0;
    writeInt("IsLowLevel", statics().isLowLevel);
}

bool DataManager::GetIsLowerByPlatfrom() {
    const DeviceFacts& device = GameContext::current().device();
    std::string model = device.deviceModel;
    // Upper-casing the ASCII letters makes the brand test below independent of case.
    for (char& c : model)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The limit is inclusive and higher for this brand: 3500 MB counts as low-end on a HUAWEI
    // model but not on others, while 3000 MB does on both.
    const int thresholdMb = model.find("HUAWEI") != std::string::npos ? 4000 : 3000;
    // OtherChannel() is evaluated first, so the bucket gets drawn and stored here even when the
    // memory test then fails.
    return OtherChannel() != "VisualOpen" && device.memoryMb <= thresholdMb;
}

bool DataManager::isPad() {
    const int stored = readInt("IsPad", -1);
    // The detected answer is not stored, so only SetisPad fixes the layout.
    if (stored == -1) return GetIsPadByPlatform();
    return stored == 1;
}
void DataManager::SetisPad(bool value) {
    writeInt("IsPad", value ? 1 : 0);
}

bool DataManager::GetIsPadByPlatform() {
    const DeviceFacts& device = GameContext::current().device();
    // Widened to 64 bits so that squaring the sides cannot overflow an int. A 1600 x 2560 screen
    // at 320 dpi has a diagonal of about 3019 pixels, or 9.4 inches, which passes the 7 inch test.
    const std::int64_t w = device.screenWidth;
    const std::int64_t h = device.screenHeight;
    const float diagonal = std::sqrt(static_cast<float>(w * w + h * h));  // pixels
    const float inches = diagonal / device.dpi;
    GameLog::Debug("screenwidth     {}screenheight     {}    dpi:  {}{}", w, h, device.dpi, inches);
    // A desktop is no tablet, whatever its screen measures: only a device that
    // says it is one gets the tablet layout.
    return device.isTablet && inches >= 7.0f;
}

// --- Language ---

std::string DataManager::Language() {
    std::string stored = prefs().getString("Language");
    if (!stored.empty()) return stored;
    const std::string& system = GameContext::current().device().language;
    // The platform's plain "Chinese" is mapped to the simplified variant. The result is not saved,
    // so the language follows the device until SetLanguage stores one.
    return system == "Chinese" ? std::string("ChineseSimplified") : system;
}
void DataManager::SetLanguage(std::string_view id) {
    prefs().setString("Language", id);
}

std::string DataManager::SystemLanguage() {
    std::string language = Language();
    return isLanguageName(language) ? language : std::string("English");
}

// --- Test bucket ---

std::string DataManager::OtherChannel() {
    std::string stored = prefs().getString("OtherChannel");
    if (!stored.empty()) return stored;
    const int draw = GameContext::current().random().rangeInclusive(0, 99);
    // Draws 0 to 50 are 51 of the 100 outcomes and give "default2"; 51 to 99 give "Revive". The
    // result is stored below so the installation keeps its bucket.
    std::string bucket = draw <= 50 ? "default2" : "Revive";
    GameLog::Debug("my channel is :    {}", bucket);
    prefs().setString("OtherChannel", bucket);
    return bucket;
}

// --- Dates ---

WallTime DataManager::LastDayReviveTime() {
    return readSavedDate("LastReviveTime", WallTime{sys_days{year{2000} / January / 1}});
}
void DataManager::SetLastDayReviveTime(WallTime value) {
    writeSavedDate("LastReviveTime", value);
}

bool DataManager::HasClickInGameWeapon() {
    // With nothing stored, the earliest date stands in, so today counts as newer and the result is
    // false.
    return !Util::IsNewerDay(gameNow(), readSavedDate("RecentClickInGameWeapon", earliestDate()));
}
void DataManager::SetHasClickInGameWeapon(bool /*value*/) {
    writeSavedDate("RecentClickInGameWeapon", gameNow());
}
bool DataManager::HasClickShopTab() {
    return !Util::IsNewerDay(gameNow(), readSavedDate("RecentClickShopTime", earliestDate()));
}
void DataManager::SetHasClickShopTab(bool /*value*/) {
    writeSavedDate("RecentClickShopTime", gameNow());
}

std::string DataManager::FinalSignPushDateTime() {
    std::string stored = prefs().getString("FinalSignPushDateTime");
    if (!stored.empty()) return stored;
    // One reading of the clock serves both the whole seconds and the fraction, so the two cannot
    // straddle a second boundary.
    const WallTime now = gameNow();
    const auto fraction =
        duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(now - floor<seconds>(now));
    constexpr std::int64_t kTicksPerDay = 864'000'000'000;
    // ticksOf builds whole seconds from the calendar fields, so the sub-second part is passed
    // separately. Nothing is stored: until the setter runs, each read gives a fresh "one day ago".
    return fmt::format("{}", ticksOf(toLocalCivil(now), fraction.count()) - kTicksPerDay);
}
void DataManager::SetFinalSignPushDateTime(std::string_view ticks) {
    prefs().setString("FinalSignPushDateTime", ticks);
}

// --- Per-day keys ---

namespace {
std::string switchTabKey() {
    // This key follows the UTC day, while the revenue key follows the local one, so the two can
    // switch at different moments. On the 5th it is "ShowAdOnSwitchTab5".
    return fmt::format("ShowAdOnSwitchTab{}", toUtcCivil(gameNow()).day);
}
std::string revenueKey() {
    // On 1 March 2024 this gives "PlayerRevenue61".
    return fmt::format("PlayerRevenue{}", dayOfYear(toLocalCivil(gameNow())));
}
}  // namespace

int DataManager::DayShowAdOnSwitchTabCount() {
    return readInt(switchTabKey(), 0);
}
void DataManager::SetDayShowAdOnSwitchTabCount(int value) {
    writeInt(switchTabKey(), value);
}

std::string DataManager::PlayerRevenue() {
    std::string text = prefs().getString(revenueKey(), "0");
    // A day without revenue starts the milestones over. SetPlayerRevenue does not do this itself,
    // so a new day's revenue has to be read before it is first written.
    if (text == "0") SetAdLTV_OneDay_Top_Index(0);
    return text;
}

void DataManager::SetPlayerRevenue(std::string_view value) {
    // Stored before any check, so the revenue is kept even when no milestone applies or the text
    // cannot be parsed.
    prefs().setString(revenueKey(), value);
    const int index = AdLTV_OneDay_Top_Index();
    // The index names the next milestone to report, 0 to 4. After the fifth it becomes 5 and
    // reporting stops; the check also keeps the array access below in range.
    if (index > 4 || index < 0) return;
    const auto& table = statics().AdLTV_OneDay_Top_Dic;
    const auto row = table.find(PlayerCountry());
    if (row == table.end()) return;
    double revenue = 0;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), revenue);
    // from_chars ignores the locale and may stop early, so the end pointer is checked too: "0.08x"
    // is rejected, not read as 0.08.
    if (ec != std::errc{} || ptr != value.data() + value.size()) {
        qv::log::warn("PlayerRevenue: '{}' is not a decimal number; no milestone checked", value);
        return;
    }
    // For "US" at index 0, "0.08" passes 0.073, sends the Top50Percent event and moves the index
    // to 1; a following "0.09" stays below 0.1 and sends nothing. One call reports at most one
    // milestone.
    if (revenue < static_cast<double>(row->second[static_cast<std::size_t>(index)])) return;
    const std::string name(eventName(static_cast<Event_AdLTV_OneDay_Top>(index)));
    const AnalyticParams params{{name, std::string(value)}};
    if (GameAnalytics* analytics = gameAnalytics("DataManager")) {
        analytics->FireEvent(name, params, true, false);
        analytics->SendEventAttribution(name, params);
    }
    // Advances even when no analytics object was available, so that milestone is not tried again
    // the same day.
    SetAdLTV_OneDay_Top_Index(index + 1);
}

std::string DataManager::PlayerCountry() {
    return prefs().getString("PlayerCountry");
}
void DataManager::SetPlayerCountry(std::string_view value) {
    prefs().setString("PlayerCountry", value);
}

std::string DataManager::GetDIYPath(int songId) {
    return prefs().getString(fmt::format("DIYPath{}", songId));
}
void DataManager::SetDIYPath(std::string_view name, std::string_view path) {
    // The name is hashed into the id that GetDIYPath expects, so both sides meet on the same key.
    prefs().setString(fmt::format("DIYPath{}", DIYData::SongIdOf(name)), path);
}

float DataManager::PlayDuration() {
    const StartUpFacts* facts = provided<StartUpFacts>("DataManager::PlayDuration");
    return facts ? facts->PlayDuration() : 0.0f;
}

bool DataManager::IsNoFirstGame() {
    const StartUpFacts* facts = provided<StartUpFacts>("DataManager::IsNoFirstGame");
    return facts && facts->IsNoFirstGame();
}

std::string_view DataManager::eventName(Event_AdLTV_OneDay_Top event) {
    // There is no default case, so compilers can warn when an enumerator is added. The names go
    // out as both event name and parameter key.
    switch (event) {
        case Event_AdLTV_OneDay_Top::AdLTV_OneDay_Top50Percent:
            return "AdLTV_OneDay_Top50Percent";
        case Event_AdLTV_OneDay_Top::AdLTV_OneDay_Top40Percent:
            return "AdLTV_OneDay_Top40Percent";
        case Event_AdLTV_OneDay_Top::AdLTV_OneDay_Top30Percent:
            return "AdLTV_OneDay_Top30Percent";
        case Event_AdLTV_OneDay_Top::AdLTV_OneDay_Top20Percent:
            return "AdLTV_OneDay_Top20Percent";
        case Event_AdLTV_OneDay_Top::AdLTV_OneDay_Top10Percent:
            return "AdLTV_OneDay_Top10Percent";
    }
    return {};
}

}  // namespace qv::game
