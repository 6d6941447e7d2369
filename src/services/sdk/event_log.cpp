#include "services/sdk/event_log.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

namespace qv::game {
namespace {

// A failing file is reported once per game, not once per event.
struct EventLogState {
    bool warned = false;
};

}  // namespace

std::filesystem::path EventLog::file() {
    return GameContext::current().dataDir() / kFileName;
}

void EventLog::append(std::string_view service, std::string_view event, const TextParams& params) {
    if (!GameContext::exists()) return;
    auto& context = GameContext::current();
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) values[key] = value;
    nlohmann::ordered_json line;
    line["time"] = formatIsoDateTime(context.clock().now());
    line["service"] = service;
    line["event"] = event;
    line["params"] = std::move(values);
    const auto path = file();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a parameter is replaced rather than failing the line.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    auto& state = context.statics<EventLogState>(typeid(EventLogState));
    if (!out && !state.warned) {
        state.warned = true;
        log::warn("analytics: cannot append to {}; events are dropped", path.string());
    }
}

}  // namespace qv::game
