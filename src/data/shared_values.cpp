/*
 * Fetches the SharedState of the current GameContext, found by its type.
 */
#include "data/shared_values.h"

#include "core/game_context.h"

namespace qv::game::GlobalFunc {

SharedState& state() {
    return GameContext::current().statics<SharedState>(typeid(SharedState));
}

}  // namespace qv::game::GlobalFunc
