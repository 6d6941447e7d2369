#include "core/game_log.h"
#include "services/sdk/attribution_sdk.h"

namespace qv::game {

void LocalAttributionSdk::start(std::string_view devKey, std::string_view appId) {
    started_ = true;
    // Neither value is ever written out: they are the game's credentials.
    if (devKey.empty() || appId.empty())
        GameLog::Warn("attribution: the developer key or application id is not set");
}

void LocalAttributionSdk::event(std::string_view name, const TextParams& params) {
    EventLog::append("attribution", name, params);
}

}  // namespace qv::game
