/*
 * Keeps one set of links in each game context's statics.
 */
#include "level/judge/judge_links.h"

#include "core/game_context.h"

namespace qv::game {

JudgeLinks& JudgeLinks::Get() {
    return GameContext::current().statics<JudgeLinks>(typeid(JudgeLinks));
}

}  // namespace qv::game
