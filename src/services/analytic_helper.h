#pragma once
// The one door through which the game reports analytics. A caller names an
// event (an Event_Type value, sent under its name, or a text) and may pass
// parameters; every event gains "u" (1 while the player counts as new today)
// and, when paged and a page is known, "p" (the current page,
// "show_<window template>" in lower case). The event then goes, with every
// value as text, to the analytics service, to the cloud suite's analytics
// while the cloud suite is READY, and to the attribution service when asked.
// Beside events it keeps pages, sessions and the game-analytics calls.
//
// The component sits in the start scene (content/services/Services.xml) and
// keeps the first copy; every operation is static and also works before the
// component exists (the per-game state lives in the GameContext).
//
//   AnalyticHelper::FireEvent(Event_Type::show_adi, {{"type", std::string("GetHp")}});
//   AnalyticHelper::SongEvent(Event_Type::btn_main_play, song.SongId);

#include <optional>
#include <string>
#include <string_view>

#include "core/analytics/analytic_params.h"
#include "core/analytics/event_type.h"
#include "platform/base/clock.h"
#include "platform/scene/component.h"

namespace qv::game {

class AnalyticHelper : public Component {
  public:
    enum class CHANNEL { Pelk, OTHER };

    static constexpr std::string_view kEventFile = "events.jsonl";
    static constexpr float sessionTimeMinutes = 30;  // away longer: a new session

    // The live component, or none.
    static AnalyticHelper* instance();

    // Set with the scene.
    bool Debug = false;  // the analytics service's own log
    CHANNEL Channel = CHANNEL::Pelk;

    // Session bookkeeping (seconds; dates from the game clock).
    float sessionDuration = 0;
    float playDuration = 0;
    WallTime startActiveTime{};
    WallTime lastActiveTime{};

    // 1 while the player counts as new today, else 0 (worked out once per game).
    static int mUseType();
    // The session counter, saved as "session_id".
    static int sessionID();
    static void setSessionID(int value);
    // The current page ("show_<name>"; empty before any window was active).
    static const std::string& CurrentPage();

    // Events. data may be left out; paged adds "p".
    static void FireEvent(Event_Type type, AnalyticParams data = {}, bool paged = true,
                          bool attribution = false);
    static void FireEvent(std::string_view name, AnalyticParams data = {}, bool paged = true,
                          bool attribution = false);
    // "sid" = songId first, then data's entries; paged.
    static void SongEvent(Event_Type type, int songId, const AnalyticParams& data = {},
                          bool attribution = false);
    // "eid" = the equipment's name; paged, not to attribution.
    static void EquipEvent(Event_Type type, std::string_view equipName);
    // Makes "show_" + name (lower case) the current page and sends it as an
    // event of its own, without "u" or "p".
    static void SetLocaltion(std::string_view name);
    // "show_" + name + "_first", without parameters (the name's case kept).
    static void FirstShowWndEvnet(std::string_view name);
    static void PageBegin(std::string_view name);
    static void PageEnd(std::string_view name);
    // The fan-out to the services; FireEvent ends here. Without data the
    // event goes out plain.
    static void LogEvent(std::string_view name, const std::optional<AnalyticParams>& data,
                         bool attribution);
    // One event to the attribution service alone.
    static void SendEventAttribution(std::string_view name, const AnalyticParams& data = {});

    // Game analytics.
    static void StartLevel(std::string_view level);
    static void FailLevel(std::string_view level);
    static void FinishLevel(std::string_view level);
    static void SetUserLevel(int level);
    static void Cost(std::string_view item, int amount, int value);
    static void Use(std::string_view item, int amount, int value);
    static void Bonus(std::string_view item, int amount, int value, int source);
    static void SetUserProperty(std::string_view id);

    // Instance operations.
    // Makes `location`, as given, the current page that "p" reports.
    void SetCurrentLocation(std::string_view location);
    // Restores the session counter; the argument is not read.
    void GameStart(bool isFirstGame);
    void QuitGame() {}
    // A new session: durations back to 0, the counter one up and saved.
    void IncreaseSession();

    void onCreate() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
