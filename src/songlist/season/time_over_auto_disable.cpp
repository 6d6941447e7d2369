#include "songlist/season/time_over_auto_disable.h"

#include "core/game_context.h"
#include "data/data_manager.h"
#include "platform/scene/object.h"

namespace qv::game {

void TimeOverAutoDisable::onCreate() {
    dateTime = isRankOverTime ? DataManager::RankOverTime() : DataManager::XmasOverTime();
    Check(GameContext::current().clock().now());
}

void TimeOverAutoDisable::onStep() {
    if (needAlwaysExcute) Check(GameContext::current().clock().now());
}

bool TimeOverAutoDisable::Check(WallTime now) {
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
