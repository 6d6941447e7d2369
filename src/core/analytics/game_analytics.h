#pragma once
// The analytics that parts below the services report to: the services
// register their analytics at start-up (core/provided.h), so the saved state
// and the resource kit can name an event without reaching up to them. Where
// nothing is registered the event is dropped after the one warning.

#include <string_view>

#include "core/analytics/analytic_params.h"
#include "core/analytics/event_type.h"

namespace qv::game {

class GameAnalytics {
  public:
    static constexpr const char* kName = "GameAnalytics";
    virtual ~GameAnalytics() = default;

    // An event by name; paged adds the current page, attribution also sends
    // it to the attribution service.
    virtual void FireEvent(std::string_view name, AnalyticParams data, bool paged,
                           bool attribution) = 0;
    // One event to the attribution service alone.
    virtual void SendEventAttribution(std::string_view name, const AnalyticParams& data) = 0;
    // The game analytics' end of a level.
    virtual void FinishLevel(std::string_view level) = 0;
};

// The registered analytics, or none (with the warning naming `asker`).
GameAnalytics* gameAnalytics(std::string_view asker);

// FireEvent by an Event_Type value, sent under its name.
void fireGameEvent(std::string_view asker, Event_Type type, AnalyticParams data = {},
                   bool paged = true, bool attribution = false);
void fireGameEvent(std::string_view asker, std::string_view name, AnalyticParams data = {},
                   bool paged = true, bool attribution = false);

}  // namespace qv::game
