#include "core/messages.h"

#include "core/game_log.h"

namespace qv::game::GlobalFunc {

void SendMessage(const void* sender, std::string_view fitler, std::string_view type,
                 std::any data) {
    if (messageBus().send(sender, fitler, type, std::move(data)) == 0)
        GameLog::Warn("MessageDispatcher: Unhandled Message of type {}", type);
}

}  // namespace qv::game::GlobalFunc
