#pragma once
// Reaching up the layers: a lower part of the game declares an interface, a
// higher part registers its implementation in the running game at start-up
// (provide), and the lower part asks for it (provided). Asking for one that
// nothing registered gives nullptr and logs a warning, once a game, naming
// the interface and who asked. An interface names itself in kName.

#include <memory>
#include <string_view>

#include "core/game_context.h"
#include "core/game_log.h"

namespace qv::game {

template <class I>
struct ProvidedSlot {
    std::shared_ptr<I> impl;
    bool warned = false;
};

template <class I>
void provide(std::shared_ptr<I> impl) {
    GameContext::current().singleton<ProvidedSlot<I>>().impl = std::move(impl);
}

template <class I>
I* provided(std::string_view asker) {
    auto& slot = GameContext::current().singleton<ProvidedSlot<I>>();
    if (!slot.impl && !slot.warned) {
        slot.warned = true;
        GameLog::Warn("{} asked for {}, which nothing registered", asker, I::kName);
    }
    return slot.impl.get();
}

}  // namespace qv::game
