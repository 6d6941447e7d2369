// The facade's device and platform services: memory, network, the music
// scan, imported songs, video songs, sharing, web pages, the seasonal period
// and the touch lock.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "core/game_log.h"
#include "core/music_folder_scan.h"
#include "core/utils.h"
#include "data/data_manager.h"
#include "data/diy_data.h"
#include "data/group_theme_data.h"
#include "data/song_data_manager.h"
#include "data/table_error.h"
#include "flow/global_func.h"
#include "platform/audio/audio_system.h"
#include "platform/base/device_facts.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"
#include "resources/file_utility.h"
#include "services/remote_settings.h"
#include "songimport/cau_wnd.h"
#include "songimport/select_song_wnd.h"
#include "songlist/library/level_wnd.h"
#include "ui/dialogs/empty_for_loading_wnd.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace GlobalFunc {
namespace {

std::string setting(std::string_view key) {
    return GameContext::current().settings().getString(key);
}

// The address without its trailing slashes.
std::string trimmedAddress(std::string_view key) {
    // Removing the slashes lets callers add a path that begins with one without doubling it.
    std::string address = setting(key);
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

void openUrl(const std::string& url) {
    // An empty address stands for a page whose setting is missing, so the request ends quietly.
    // The opener is a platform hook that may be unset, hence the test before the call.
    if (url.empty()) return;
    if (auto& open = platformLinks().openUrl)
        open(url);
    else
        log::info("no browser to open a page in");
}

// A policy page of the storage: empty without the storage's address.
std::string storagePage(std::string_view object, std::string_view tokenKey) {
    // The object name goes into the address as it is, so callers pass it already escaped, with %2F
    // for a slash.
    const std::string storage = trimmedAddress("policy_storage_url");
    if (storage.empty()) return {};
    return fmt::format("{}/o/{}?alt=media&token={}", storage, object, setting(tokenKey));
}

struct ScanState {
    std::shared_ptr<const MusicFolderScan> running;  // the latest music-folder scan
};

// The state belongs to the game context, so a new context starts with no scan.
ScanState& scanState() {
    return GameContext::current().statics<ScanState>(typeid(ScanState));
}

// Waits for the scan off the frame thread, then fills the start window.
Routine listScannedSongs(std::shared_ptr<const MusicFolderScan> scan) {
    // The routine takes the shared pointer by value, which keeps the scan alive through every
    // suspension; the raw pointer in the waiting lambda relies on that.
    const MusicFolderScan* listing = scan.get();
    co_await waitUntil([listing] { return listing->done(); });
    if (!scan->problem().empty())
        log::warn("music folder {}: {}", scan->folder().string(), scan->problem());
    auto& songs = songsDIY();
    // The dictionary is emptied first because AddToDictionary never replaces an entry, and songs
    // of an earlier scan would remain. A scan that reported a problem still gets this far and
    // lists the files it has.
    songs.clear();
    for (const auto& file : scan->files()) AddToDictionary(file.stem().string(), file.string());
    OpenWnd<SelectSongWnd>();
    SelectSongWnd::Instance()->InitData(songs);
}

}  // namespace

// ---- device facts and network ----

float MemoryLevelOf(int memoryMb) {
    // Gigabytes cut, not rounded, to one decimal: 6000 MB is 5.859 GB, times 10 and truncated
    // gives 58, so the result is 5.8.
    const float gb = static_cast<float>(memoryMb) / 1024.0f;
    return static_cast<float>(static_cast<int>(gb * 10.0f)) / 10.0f;
}

float GetMemoryLevel() {
    return MemoryLevelOf(GameContext::current().device().memoryMb);
}

int GetProcessorFrequency() {
    return 0;
}

bool InternetReachability() {
    return Utils::NetAvailable();
}

bool IsWifi() {
    return Utils::IsWifi();
}

// ---- the music scan ----

int GetPerMissionSearchYTB() {
    // GetPerMissionScanning takes 1 as leave to scan at once, so its other two branches are not
    // entered here.
    return 1;
}

void CheckPermissionSearchYTB() {}

void GetPerMissionScanning() {
    const int result = GetPerMissionSearchYTB();
    GameLog::Debug("result:  {}", result);
    // The desktop never refuses and never needs to ask.
    if (result == -1) OpenWnd<CauWnd>();
    if (result == 0) CheckPermissionSearchYTB();
    if (result == 1) ScanningSongs();
}

void ScanningSongs() {
    // A reference to the shared slot, so the assignment below replaces the scan that the next call
    // tests.
    auto& scan = scanState().running;
    if (scan && !scan->done()) return;  // a tap during a scan: the window comes once
    // The import window's routines run on the UI root, as every window's do.
    UIRoot* host = UIRoot::Instance();
    // Checked before the scan starts, since without a host no routine could list its result.
    if (!host) {
        GameLog::Warn("the music folder is not scanned: there is no UI root");
        return;
    }
    scan = MusicFolderScan::Start(GameContext::current().settings().musicDir());
    // With simulated audio the scan is finished before the routine starts, so its first wait finds
    // the work done.
    if (GameContext::current().world().service<AudioSystem>().simulated()) scan->wait();
    startRoutine(*host, listScannedSongs(scan));
}

void AddToDictionary(const std::string& key, const std::string& value) {
    // The first file of a name wins: "a.mp3" and "a.ogg" share the key "a", and the second is
    // dropped.
    songsDIY().try_emplace(key, value);
}

void CallOnResume() {}

// ---- imported songs ----

std::vector<SongData> GetDIYSongs() {
    const std::filesystem::path folder = GameContext::current().dataDir() / "DIYNotes";
    std::error_code ec;
    // The error code form does not throw when the folder cannot be made. If the listing then
    // yields nothing, the result is an empty list.
    std::filesystem::create_directories(folder, ec);
    std::vector<SongData> songs;
    if (auto files = FileUtility::GetAllFilesInFolder(folder.string()))
        for (const std::string& file : *files)
            songs.push_back(SongDataManager::GetOneDIYData(file));
    return songs;
}

std::vector<SongData> GetDIYYTBSongs() {
    std::vector<SongData> songs = GetDIYSongs();
    // Keeps the songs of Type 1. The files are read again on each call, so the list follows the
    // folder at the cost of disk work.
    std::erase_if(songs, [](const SongData& s) { return s.Type != 1; });
    return songs;
}

int GetDIYSongId(std::string_view name) {
    return DIYData::SongIdOf(name);
}

std::string GetPersisentPath() {
    return "file://" + GameContext::current().dataDir().string();
}

// ---- video songs ----

std::string VideoIdOfLink(std::string_view link) {
    const std::size_t question = link.find('?');
    // Adding three to the position of '?' skips "?v=" up to the id, so "watch?v=abc&t=5" gives
    // "abc". The bounds test that follows is needed because substr throws when the start lies
    // beyond the end.
    const std::size_t start = question == std::string_view::npos ? 2 : question + 3;
    if (start >= link.size()) return {};
    std::string_view id = link.substr(start);
    // The id ends at the first '&'; an '@' is looked for only when there is no '&'.
    if (const std::size_t amp = id.find('&'); amp != std::string_view::npos)
        id = id.substr(0, amp);
    else if (const std::size_t at = id.find('@'); at != std::string_view::npos)
        id = id.substr(0, at);
    // Only letters, digits, '-' and '_' pass, and one other character empties the whole result.
    // The cast is needed because isalnum is undefined for negative char values.
    const bool clean = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    return clean ? std::string(id) : std::string();
}

std::string GetVideoID() {
    const auto& song = DataManager::PlaySong();
    return song ? VideoIdOfLink(song->Link) : std::string();
}

std::string VideoQualityName(int quality) {
    static constexpr std::string_view kNames[] = {"small", "medium", "large",
                                                  "hd720", "hd1080", "highres"};
    // Qualities count from 1 while the array counts from 0: 1 gives "small", 4 gives "hd720", and
    // 0 or 7 gives an empty string.
    if (quality < 1 || quality > 6) return {};
    return std::string(kNames[quality - 1]);
}

std::string GetVideoQuality() {
    return VideoQualityName(DataManager::VideoQuality());
}

// ---- sharing and pages ----

void DoNativeShare(const std::string& title, const std::string& text) {
    log::info("Shart Text {} Text {}", title, text);
    // Without a share hook the log line is all that happens.
    if (auto& share = platformLinks().share) share(title, text);
}

void DoShareAppStore(const std::string& shareText) {
    DoNativeShare("Brenoxa", shareText + setting("share_link"));
}

std::string GetAppUrl() {
    const std::string store = trimmedAddress("store_url");
    // An empty result makes RateUs do nothing, because openUrl ignores empty addresses.
    if (store.empty()) return {};
    return fmt::format("{}/store/apps/details?id={}", store, setting("attribution_app_id"));
}

void RateUs() {
    openUrl(GetAppUrl());
}

void Privacy() {
    openUrl(storagePage("Resources%2FPPTOS%2FResources_PPTOS_PrivacyPolicy.html", "privacy_token"));
}

void TermOfService() {
    openUrl(storagePage("Resources%2FPPTOS%2FContact%20Us.html", "contact_token"));
}

void AboutUs() {}

// ---- seasonal period and theme ----

bool DuringChristmas() {
    return RemoteSettings::DuringXmas();
}

int currentTheme() {
    // A reference into the shared state, so the assignment below also caches the answer. The value
    // -1 means not chosen yet, and setting it through setCurrentTheme makes the next call choose
    // again.
    int& theme = state().mCurrentTheme;
    if (theme == -1) {
        try {
            const GroupThemeData* row =
                GroupThemeDataManager::Instance().GetItem(DuringChristmas() ? -1 : 1);
            // A missing row counts as theme 0 and is cached. A TableError leaves the cached value
            // at -1, so a later call tries the table again.
            theme = row ? row->ThemeId : 0;
        } catch (const TableError&) {
            return 0;  // the table's fault stops start-up; until then the first theme
        }
    }
    return theme;
}

void setCurrentTheme(int theme) {
    state().mCurrentTheme = theme;
}

void SetToChrisUnlockPos(int chrisIndex) {
    if (Window<LevelWnd>::Exist()) LevelWnd::Instance()->SetChrismasUnlockPosition(chrisIndex);
}

// ---- other ----

int GetWeekDay() {
    const CivilTime t = toLocalCivil(GameContext::current().clock().now());
    // Sakamoto's rule for the day of the week of a Gregorian date.
    static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as part of the year before, which puts the leap day at the end of
    // the counted year. The result runs from 0 for Sunday to 6 for Saturday.
    const int y = t.month < 3 ? t.year - 1 : t.year;
    return (y + y / 4 - y / 100 + y / 400 + kMonthOffset[t.month - 1] + t.day) % 7;
}

std::string ConvertNumber(int number) {
    if (number == 0) return "<sprite=0>";
    std::string digits = std::to_string(number);
    std::string tags;
    // Each digit becomes one sprite, so 105 gives the sprites 1, 0 and 5 inside a white color tag.
    // Zero has returned above with its sprite alone.
    for (char c : digits)
        if (c >= '0' && c <= '9') tags += fmt::format("<sprite={}>", c - '0');
    return fmt::format("<color=#ffffff>{}</color>", tags);
}

}  // namespace GlobalFunc

namespace Global {
namespace {

// Remembers who switched touch off, so that SetTouchEventEnable(true) does not undo a switch-off
// made elsewhere. It is a flag, not a count: after two calls with false, one call with true
// enables touch again.
struct TouchLock {
    bool switchedOff = false;  // the UI's touch handling was switched off here
};

TouchLock& touchLock() {
    return GameContext::current().statics<TouchLock>(typeid(TouchLock));
}

}  // namespace

void SetTouchEventEnable(bool active) {
    EventSystem& events = GameContext::current().world().service<EventSystem>();
    TouchLock& lock = touchLock();
    if (!active) {
        lock.switchedOff = true;
        events.enabled = false;
    } else if (lock.switchedOff) {
        lock.switchedOff = false;
        events.enabled = true;
    }
}

void ShowLoadingStart(bool showBg) {
    GameLog::Debug("ShowLoadingStart------------");
    // A window that is already there is only shown again. Touch is locked just on the path that
    // opens a new one.
    if (Window<EmptyForLoadingWnd>::Exist()) {
        EmptyForLoadingWnd::Instance()->Show(showBg);
    } else {
        SetTouchEventEnable(false);
        EmptyForLoadingWnd::Instance()->Open(showBg);
    }
}

void ShowLoadingEnd() {
    GameLog::Debug("ShowLoadingEnd------------");
    // Touch is released before the window is looked for, so input returns even when there is no
    // window to close.
    SetTouchEventEnable(true);
    if (Window<EmptyForLoadingWnd>::Exist()) EmptyForLoadingWnd::Instance()->Close();
}

WallTime JSLongToDataTime(long long longTime) {
    const WallTime utc{std::chrono::milliseconds(longTime)};
    const CivilTime local = toLocalCivil(utc);
    const CivilTime universal = toUtcCivil(utc);
    // The offset is the difference of the two readings of one instant; its
    // minutes are dropped (toward zero, as -3:30 gives -3 hours).
    const auto asMinutes = [](const CivilTime& t) {
        // The day number is part of the sum so that the offset holds across midnight: 01:00 local
        // against 23:00 universal on the day before gives 120 minutes, not -1320.
        const auto days = std::chrono::sys_days(std::chrono::year_month_day(
            std::chrono::year(t.year), std::chrono::month(static_cast<unsigned>(t.month)),
            std::chrono::day(static_cast<unsigned>(t.day))));
        return (days.time_since_epoch().count() * 24LL + t.hour) * 60LL + t.minute;
    };
    // Integer division drops the minutes: an offset of 5:30 is 330 minutes and gives 5 hours. The
    // returned time is thus shifted, and reads as local time when it is formatted as universal
    // time.
    const long long offsetHours = (asMinutes(local) - asMinutes(universal)) / 60;
    return utc + std::chrono::hours(offsetHours);
}

}  // namespace Global
}  // namespace qv::game
