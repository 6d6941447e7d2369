/*
 * Registers the receiver in onStart, so a component that has only been created is not yet found by
 * instance(), and one started later replaces the earlier one within the same game context.
 */
#include "services/push/android_callback.h"

#include "core/game_log.h"

namespace qv::game {

AndroidCallback* AndroidCallback::instance() {
    return statics().instance.get();
}

void AndroidCallback::OnPushMsgClick(const std::string& eventId) {
    GameLog::Debug("[AndroidCallback-OnPushMsgClick]{}", eventId);
}

void AndroidCallback::OnPushMsgReceive(const std::string& eventId) {
    GameLog::Debug("[AndroidCallback-OnPushMsgReceive]{}", eventId);
}

void AndroidCallback::onStart() {
    statics().instance = Ref<AndroidCallback>(this);
}

std::unique_ptr<Component> AndroidCallback::clone() const {
    return std::make_unique<AndroidCallback>();
}

}  // namespace qv::game
