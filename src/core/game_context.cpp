#include "core/game_context.h"

#include <cassert>

#include "core/game_log.h"
#include "platform/base/message_dispatcher.h"

namespace qv::game {
namespace {

GameContext* gCurrent = nullptr;

}  // namespace

GameContext::GameContext(GameServices services) : services_(std::move(services)) {
    assert(!gCurrent && "one game at a time");
    gCurrent = this;
    // A message that reaches nobody leaves one line, in the game's log under
    // its threshold, whoever sent it.
    if (services_.messages)
        services_.messages->setUnhandledReport([](std::string_view type) {
            GameLog::Warn("MessageDispatcher: Unhandled Message of type {}", type);
        });
}

GameContext::~GameContext() {
    // Newest first: later singletons may use earlier ones while they go.
    while (!order_.empty()) {
        std::shared_ptr<void> last = order_.back();
        order_.pop_back();
        for (auto it = singletons_.begin(); it != singletons_.end(); ++it)
            if (it->second == last) {
                singletons_.erase(it);
                break;
            }
        last.reset();
    }
    statics_.clear();
    if (services_.messages) services_.messages->setUnhandledReport({});
    gCurrent = nullptr;
}

GameContext& GameContext::current() {
    assert(gCurrent && "no game is running");
    return *gCurrent;
}

bool GameContext::exists() {
    return gCurrent != nullptr;
}

}  // namespace qv::game
