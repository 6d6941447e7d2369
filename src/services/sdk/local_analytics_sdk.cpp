/*
 * Turns the game's analytics calls into named records in the local event log. The public event,
 * level, item and sign-in methods all go through record, which adds the service name that tells
 * the groups apart. Pages differ: pageStart only remembers a time, and pageEnd writes the single
 * record with the time spent. No method waits for start, so events that come before it are kept
 * too.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/clock.h"
#include "services/sdk/analytics_sdk.h"

namespace qv::game {
namespace {

// Event parameters are texts, so numbers are converted before they are recorded.
std::string text(int value) {
    return std::to_string(value);
}

}  // namespace

void LocalAnalyticsSdk::start(std::string_view appKey, std::string_view channel) {
    started_ = true;
    channel_ = channel;
    // The key identifies the game to a real service; here it only has to be there.
    if (appKey.empty()) GameLog::Warn("analytics: no app key is set (analytics_app_key)");
    GameLog::Debug("analytics: started, channel {}", channel_);
}

// The log switch affects only the debug line; the event is appended either way.
void LocalAnalyticsSdk::record(std::string_view service, std::string_view name,
                               const TextParams& params) {
    if (logEnabled_) GameLog::Debug("analytics: {} {}", service, name);
    EventLog::append(service, name, params);
}

void LocalAnalyticsSdk::event(std::string_view name) {
    record("analytics", name, {});
}

void LocalAnalyticsSdk::event(std::string_view name, const TextParams& params) {
    record("analytics", name, params);
}

// Starting a page that is already open restarts its time instead of adding a second entry, so each
// name has at most one. Different pages may be open at once.
void LocalAnalyticsSdk::pageStart(std::string_view page) {
    if (!GameContext::exists()) return;
    const double now = GameContext::current().clock().seconds();
    auto it = std::find_if(openPages_.begin(), openPages_.end(),
                           [&](const auto& p) { return p.first == page; });
    if (it != openPages_.end())
        it->second = now;
    else
        openPages_.emplace_back(std::string(page), now);
}

void LocalAnalyticsSdk::pageEnd(std::string_view page) {
    if (!GameContext::exists()) return;
    auto it = std::find_if(openPages_.begin(), openPages_.end(),
                           [&](const auto& p) { return p.first == page; });
    if (it == openPages_.end()) return;  // a page that never began has no time
    // Read before the erase, which makes the iterator invalid. A page begun at 10.0 and ended at
    // 12.5 seconds is written as "2.500", and ending it again records nothing.
    const double seconds = GameContext::current().clock().seconds() - it->second;
    openPages_.erase(it);
    record("pages", "page_end",
           {{"page", std::string(page)}, {"seconds", fmt::format("{:.3f}", seconds)}});
}

void LocalAnalyticsSdk::levelStart(std::string_view level) {
    record("game_analytics", "level_start", {{"level", std::string(level)}});
}

void LocalAnalyticsSdk::levelFail(std::string_view level) {
    record("game_analytics", "level_fail", {{"level", std::string(level)}});
}

void LocalAnalyticsSdk::levelFinish(std::string_view level) {
    record("game_analytics", "level_finish", {{"level", std::string(level)}});
}

void LocalAnalyticsSdk::setPlayerLevel(int level) {
    record("game_analytics", "player_level", {{"level", text(level)}});
}

// Amount and value are written side by side as given, not multiplied: an amount of 2 with a value
// of 100 gives "2" and "100".
void LocalAnalyticsSdk::cost(std::string_view item, int amount, int value) {
    record("game_analytics", "cost",
           {{"item", std::string(item)}, {"amount", text(amount)}, {"value", text(value)}});
}

void LocalAnalyticsSdk::use(std::string_view item, int amount, int value) {
    record("game_analytics", "use",
           {{"item", std::string(item)}, {"amount", text(amount)}, {"value", text(value)}});
}

// Takes the same fields as cost and use, plus the source number.
void LocalAnalyticsSdk::bonus(std::string_view item, int amount, int value, int source) {
    record("game_analytics", "bonus",
           {{"item", std::string(item)},
            {"amount", text(amount)},
            {"value", text(value)},
            {"source", text(source)}});
}

void LocalAnalyticsSdk::profileSignIn(std::string_view id) {
    record("game_analytics", "profile_sign_in", {{"id", std::string(id)}});
}

}  // namespace qv::game
