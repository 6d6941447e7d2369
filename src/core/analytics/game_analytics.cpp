#include "core/analytics/game_analytics.h"

#include <utility>

#include "core/game_context.h"
#include "core/provided.h"

namespace qv::game {

GameAnalytics* gameAnalytics(std::string_view asker) {
    // Outside a game (a tool's own use of a lower part) there is nothing to report to.
    if (!GameContext::exists()) return nullptr;
    return provided<GameAnalytics>(asker);
}

void fireGameEvent(std::string_view asker, Event_Type type, AnalyticParams data, bool paged,
                   bool attribution) {
    fireGameEvent(asker, eventName(type), std::move(data), paged, attribution);
}

void fireGameEvent(std::string_view asker, std::string_view name, AnalyticParams data, bool paged,
                   bool attribution) {
    if (GameAnalytics* analytics = gameAnalytics(asker))
        analytics->FireEvent(name, std::move(data), paged, attribution);
}

}  // namespace qv::game
