#include "level/run/pre_level_opener.h"

#include "core/game_context.h"
#include "core/messages.h"
#include "level/run/game_scene.h"
#include "platform/scene/routine.h"

namespace qv::game {
namespace {

struct Opener {
    std::function<void()> open;
};

// Waits for the staged set-up (and the lowered camera of the reset), then
// starts the run in the saved mode.
Routine StartWhenReady(GameScene& level) {
    co_await waitFrames(2);
    co_await waitUntil([&level] { return level.State().isFeverInited; });
    level.ChooseDifficulty();
    GlobalFunc::SendMessage(&level, kFilterLevel, EMessageType::LevelStart);
}

}  // namespace

std::function<void()>& PreLevelOpener() {
    return GameContext::current().statics<Opener>(typeid(Opener)).open;
}

void OpenPreLevelWindow(GameScene& level) {
    if (const auto& open = PreLevelOpener()) {
        open();
        return;
    }
    startRoutine(level, StartWhenReady(level));
}

}  // namespace qv::game
