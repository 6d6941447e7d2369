/*
 * Both FireEvent overloads, SongEvent and EquipEvent end in the text overload of FireEvent, which
 * adds the shared parameters and passes on to LogEvent, where the fan-out happens. Page events
 * enter at LogEvent and so stay bare. The page, session counter, user type and live instance sit
 * in one struct per GameContext; the durations and timestamps belong to the component. onAppPause
 * drives sessions: a pause saves the durations, a return after a long absence starts a new
 * session. GameStart has to run before the first IncreaseSession, or counting restarts from 0 and
 * overwrites the saved number.
 */
#include "services/analytic_helper.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/data_manager.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "services/remote/cloud_suite.h"
#include "services/sdk/service_backends.h"

namespace qv::game {
namespace {

// Preference keys; renaming one loses what earlier runs saved. "user_type" holds a day of the
// year, not the 1 or 0 that mUseType returns.
constexpr const char* kUserTypeKey = "user_type";
constexpr const char* kSessionIdKey = "session_id";
constexpr const char* kSessionDurationKey = "session_duration";
constexpr const char* kSessionPlayKey = "session_play";

// The analytics state of the running game.
struct AnalyticsState {
    Ref<AnalyticHelper> instance;
    // Once set, useType stays fixed, even when the game runs on past midnight.
    bool userTypeKnown = false;
    int useType = 0;
    std::string currentLocation;
    int sessionID = 0;
};

// Needs a running game. Code that can run without one tests GameContext::exists() first; mUseType,
// sessionID and CurrentPage leave that test to their caller.
AnalyticsState& state() {
    return GameContext::current().statics<AnalyticsState>(typeid(AnalyticsState));
}

WallTime now() {
    return GameContext::current().clock().now();
}

// 1 to 366, on the player's calendar.
int dayOfYear(WallTime time) {
    const CivilTime civil = toLocalCivil(time);
    using namespace std::chrono;
    // Going through sys_days lets the calendar handle leap years: 1 March is 59 days after 1
    // January in 2023, so day 60, and day 61 in 2024.
    const sys_days date = year{civil.year} / month{static_cast<unsigned>(civil.month)} /
                          day{static_cast<unsigned>(civil.day)};
    const sys_days first = year{civil.year} / January / 1;
    return static_cast<int>((date - first).count()) + 1;
}

// "MainWnd" becomes "show_mainwnd"; only ASCII letters are lowered.
std::string pageName(std::string_view name) {
    return "show_" + toLowerAscii(name);
}

// The first run's day of the year is saved once; the player is new while
// today's day of the year is not after it (so also on the same days of later
// years, as the reports have always counted it).
void ensureUserType() {
    AnalyticsState& s = state();
    if (s.userTypeKnown) return;
    s.userTypeKnown = true;
    Preferences& prefs = GameContext::current().preferences();
    const int today = dayOfYear(now());
    if (!prefs.hasKey(kUserTypeKey)) prefs.setInt(kUserTypeKey, today);
    // With day 200 saved, day 200 gives 0 and so 1 (new), day 201 gives 1 and so 0, and day 5 of
    // the next year gives -195 and so 1 again.
    s.useType = today - prefs.getInt(kUserTypeKey, -1) <= 0 ? 1 : 0;
}

// Text for the debug line. The replace handler swaps invalid UTF-8 for a replacement character;
// the default handler would throw and stop the event before it is sent.
std::string jsonOf(const TextParams& params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) object[key] = value;
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

AnalyticHelper* AnalyticHelper::instance() {
    return GameContext::exists() ? state().instance.get() : nullptr;
}

// Worked out on demand, so an event fired before onCreate carries the right value too.
int AnalyticHelper::mUseType() {
    ensureUserType();
    return state().useType;
}

int AnalyticHelper::sessionID() {
    return state().sessionID;
}

// Memory and preferences change together, so the next run's GameStart picks up the same number.
void AnalyticHelper::setSessionID(int value) {
    state().sessionID = value;
    GameContext::current().preferences().setInt(kSessionIdKey, value);
}

const std::string& AnalyticHelper::CurrentPage() {
    return state().currentLocation;
}

void AnalyticHelper::FireEvent(Event_Type type, AnalyticParams data, bool paged, bool attribution) {
    FireEvent(eventName(type), std::move(data), paged, attribution);
}

void AnalyticHelper::FireEvent(std::string_view name, AnalyticParams data, bool paged,
                               bool attribution) {
    if (!GameContext::exists()) return;
    // Callers never pass "u" or "p" themselves: these are added, not replaced.
    data.set("u", std::int64_t{mUseType()});
    const std::string& location = state().currentLocation;
    // SetCurrentLocation stores its text as given, so the case is lowered here for pages that did
    // not come from pageName.
    if (paged && !location.empty()) data.set("p", toLowerAscii(location));
    LogEvent(name, data, attribution);
}

void AnalyticHelper::SongEvent(Event_Type type, int songId, const AnalyticParams& data,
                               bool attribution) {
    AnalyticParams params{{"sid", std::int64_t{songId}}};
    for (const auto& [key, value] : data) params.set(key, value);
    FireEvent(type, std::move(params), true, attribution);
}

void AnalyticHelper::EquipEvent(Event_Type type, std::string_view equipName) {
    FireEvent(type, {{"eid", std::string(equipName)}}, true, false);
}

void AnalyticHelper::SetLocaltion(std::string_view name) {
    if (!GameContext::exists()) return;
    state().currentLocation = pageName(name);
    // nullopt selects LogEvent's plain branch; an empty AnalyticParams would take the branch with
    // data and send an empty list.
    LogEvent(state().currentLocation, std::nullopt, false);
}

// Unlike SetLocaltion it adds no prefix and sends no event. An empty text makes later events go
// out without "p".
void AnalyticHelper::SetCurrentLocation(std::string_view location) {
    if (!GameContext::exists()) return;
    state().currentLocation = location;
}

void AnalyticHelper::FirstShowWndEvnet(std::string_view name) {
    if (!GameContext::exists()) return;
    LogEvent("show_" + std::string(name) + "_first", std::nullopt, false);
}

// Uses the same pageName as SetLocaltion, so both report one name for a window, but leaves the
// current page alone.
void AnalyticHelper::PageBegin(std::string_view name) {
    if (GameContext::exists()) ServiceBackends::Instance().analytics().pageStart(pageName(name));
}

void AnalyticHelper::PageEnd(std::string_view name) {
    if (GameContext::exists()) ServiceBackends::Instance().analytics().pageEnd(pageName(name));
}

void AnalyticHelper::LogEvent(std::string_view name, const std::optional<AnalyticParams>& data,
                              bool attribution) {
    if (!GameContext::exists()) return;
    ServiceBackends& backends = ServiceBackends::Instance();
    // Read once, so the status logged below is the one that decides the send.
    const CloudSuiteStatus status = CloudSuite::Status();
    if (data) {
        const TextParams text = data->asText();
        // Asked first because jsonOf would otherwise build its text even when the log drops the
        // line.
        if (GameLog::passes(EDebugLevel::Debug))
            GameLog::Debug("{} {} {}", name, jsonOf(text), attribution);
        backends.analytics().event(name, text);
        GameLog::Debug("cloud suite: {}", cloudSuiteStatusName(status));
        // Nothing is queued: before READY the cloud suite misses the event while the other
        // services still get it.
        if (status == CloudSuiteStatus::READY) backends.cloudSuite().analytics().event(name, text);
        if (attribution) {
            log::info("{}", name);
            backends.attribution().event(name, text);
        }
        return;
    }
    GameLog::Debug("{}", name);
    backends.analytics().event(name);
    if (status == CloudSuiteStatus::READY) backends.cloudSuite().analytics().event(name);
    if (attribution) backends.attribution().event(name, {});
}

// Bypasses FireEvent and LogEvent, so the event carries only the caller's data and leaves no debug
// line.
void AnalyticHelper::SendEventAttribution(std::string_view name, const AnalyticParams& data) {
    if (GameContext::exists()) ServiceBackends::Instance().attribution().event(name, data.asText());
}

void AnalyticHelper::StartLevel(std::string_view level) {
    if (!GameContext::exists()) return;
    GameLog::Debug("level_start {}", level);
    ServiceBackends::Instance().analytics().levelStart(level);
}

void AnalyticHelper::FailLevel(std::string_view level) {
    if (!GameContext::exists()) return;
    GameLog::Debug("level_failure_level {}", level);
    ServiceBackends::Instance().analytics().levelFail(level);
}

void AnalyticHelper::FinishLevel(std::string_view level) {
    if (!GameContext::exists()) return;
    GameLog::Debug("level_finish_level {}", level);
    ServiceBackends::Instance().analytics().levelFinish(level);
}

void AnalyticHelper::SetUserLevel(int level) {
    if (GameContext::exists()) ServiceBackends::Instance().analytics().setPlayerLevel(level);
}

void AnalyticHelper::Cost(std::string_view item, int amount, int value) {
    if (GameContext::exists()) ServiceBackends::Instance().analytics().cost(item, amount, value);
}

void AnalyticHelper::Use(std::string_view item, int amount, int value) {
    if (GameContext::exists()) ServiceBackends::Instance().analytics().use(item, amount, value);
}

void AnalyticHelper::Bonus(std::string_view item, int amount, int value, int source) {
    if (GameContext::exists())
        ServiceBackends::Instance().analytics().bonus(item, amount, value, source);
}

// Signs a profile in under the id; no property is set.
void AnalyticHelper::SetUserProperty(std::string_view id) {
    if (GameContext::exists()) ServiceBackends::Instance().analytics().profileSignIn(id);
}

void AnalyticHelper::GameStart(bool /*isFirstGame*/) {
    // With nothing saved this gives 0, so the first IncreaseSession makes session 1.
    state().sessionID = GameContext::current().preferences().getInt(kSessionIdKey, 0);
}

// Resets the fields only; the durations saved at the last pause stay in the preferences until the
// next pause writes over them.
void AnalyticHelper::IncreaseSession() {
    sessionDuration = 0;
    playDuration = 0;
    setSessionID(sessionID() + 1);
}

void AnalyticHelper::onCreate() {
    AnalyticsState& s = state();
    const bool first = !s.instance;
    if (first) {
        s.instance = Ref<AnalyticHelper>(this);
        lastActiveTime = now();
    } else {
        // The lines below still use this component's members, so they rely on destroy not freeing
        // it before the method returns.
        world().destroy(object());
    }
    startActiveTime = now();
    // A copy on its way out starts the service again too, as every copy does.
    AnalyticsSdk& sdk = ServiceBackends::Instance().analytics();
    sdk.start(GameContext::current().settings().getString("analytics_app_key"),
              DataManager::OtherChannel());
    // A duplicate applies its own Debug as well, so the copy created last decides.
    sdk.setLogEnabled(Debug);
    ensureUserType();
}

void AnalyticHelper::onDestroy() {
    if (!GameContext::exists()) return;
    AnalyticsState& s = state();
    // Only the live copy clears the reference; otherwise a duplicate being destroyed would erase
    // the one that stays.
    if (s.instance.get() == this) s.instance = {};
}

void AnalyticHelper::onAppPause(bool paused) {
    // A duplicate waiting for destruction would otherwise count the session a second time.
    if (state().instance.get() != this) return;
    const WallTime time = now();
    if (paused) {
        // Adds the stretch since the last start or resume: active from 100 s to 160 s adds 60.
        sessionDuration += std::chrono::duration<float>(time - startActiveTime).count();
        lastActiveTime = time;
        Preferences& prefs = GameContext::current().preferences();
        prefs.setFloat(kSessionDurationKey, sessionDuration);
        prefs.setFloat(kSessionPlayKey, playDuration);
        return;
    }
    const auto away = time - lastActiveTime;
    // The ratio makes sessionTimeMinutes a duration in minutes. Paused at 12:00, a return at 12:31
    // opens a new session; one at exactly 12:30 does not.
    if (away > std::chrono::duration<float, std::ratio<60>>(sessionTimeMinutes)) {
        IncreaseSession();
        // Keeps a second resume without a pause between from measuring the same absence again.
        lastActiveTime = time;
    }
    // Starts the next stretch now, so the time away never enters sessionDuration.
    startActiveTime = time;
}

// Copies the scene's settings only; the copy's durations start at 0 and its onCreate sets the
// start time.
std::unique_ptr<Component> AnalyticHelper::clone() const {
    auto copy = std::make_unique<AnalyticHelper>();
    copy->Debug = Debug;
    copy->Channel = Channel;
    return copy;
}

}  // namespace qv::game
