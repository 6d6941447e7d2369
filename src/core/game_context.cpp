#include "core/game_context.h"

#include <cassert>

namespace qv::game {
namespace {

GameContext* gCurrent = nullptr;

}  // namespace

GameContext::GameContext(GameServices services) : services_(std::move(services)) {
    assert(!gCurrent && "one game at a time");
    gCurrent = this;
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
