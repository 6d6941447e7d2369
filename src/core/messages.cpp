#include "core/messages.h"

namespace qv::game::GlobalFunc {

void SendMessage(const void* sender, std::string_view fitler, std::string_view type,
                 std::any data) {
    // A message nobody hears is reported by the dispatcher, through the game
    // log (GameContext installs that report).
    messageBus().send(sender, fitler, type, std::move(data));
}

}  // namespace qv::game::GlobalFunc
