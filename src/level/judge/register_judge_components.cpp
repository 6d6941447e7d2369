/*
 * Registers ScoreController under its string name on the first call; the static flag makes later
 * calls return at once.
 */
#include "level/judge/register_judge_components.h"

#include "level/judge/score_controller.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerJudgeComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::define<ScoreController>("ScoreController");
}

}  // namespace qv::game
