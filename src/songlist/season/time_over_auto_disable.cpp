/*
 * Deactivates its object once the end time is past, reading that time from RemoteSettings just
 * once, in onCreate, so a later change there does not reach a living instance.
 */
#include "songlist/season/time_over_auto_disable.h"

#include "core/game_context.h"
#include "platform/scene/object.h"
#include "services/remote_settings.h"

namespace qv::game {

void TimeOverAutoDisable::onCreate() {
    dateTime = isRankOverTime ? RemoteSettings::RankOverTime() : RemoteSettings::XmasOverTime();
    Check(GameContext::current().clock().now());
}

void TimeOverAutoDisable::onStep() {
    if (needAlwaysExcute) Check(GameContext::current().clock().now());
}

bool TimeOverAutoDisable::Check(WallTime now) {
    // The end instant itself still counts as running; only a later time hides the object.
    if (now <= dateTime) return false;
    object().setActive(false);
    return true;
}

std::unique_ptr<Component> TimeOverAutoDisable::clone() const {
    auto copy = std::make_unique<TimeOverAutoDisable>();
    copy->needAlwaysExcute = needAlwaysExcute;
    copy->isRankOverTime = isRankOverTime;
    return copy;
}

}  // namespace qv::game
