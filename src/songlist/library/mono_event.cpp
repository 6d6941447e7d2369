/*
 * Passes creation and start on to optional callbacks; a clone has neither, so its owner must set
 * them again.
 */
#include "songlist/library/mono_event.h"

namespace qv::game {

void MonoEvent::onCreate() {
    if (onAwakeCallback) onAwakeCallback();
}

void MonoEvent::onStart() {
    if (onStartCallback) onStartCallback();
}

std::unique_ptr<Component> MonoEvent::clone() const {
    return std::make_unique<MonoEvent>();
}

}  // namespace qv::game
