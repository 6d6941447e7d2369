/*
 * Keeps the exit code in the current game's context: requestQuit stores it, a later call replacing
 * an earlier one, and quitRequested only reads it.
 */
#include "core/quit_request.h"

#include "core/game_context.h"

namespace qv::game {
namespace {

struct QuitRequest {
    std::optional<int> exitCode;
};

}  // namespace

void requestQuit(int exitCode) {
    GameContext::current().singleton<QuitRequest>().exitCode = exitCode;
}

std::optional<int> quitRequested() {
    if (!GameContext::exists()) return std::nullopt;
    return GameContext::current().singleton<QuitRequest>().exitCode;
}

}  // namespace qv::game
