/*
 * Keeps the PlatformLinks in the current game's context, not in a global.
 */
#include "core/platform_links.h"

#include <typeinfo>

#include "core/game_context.h"

namespace qv::game {

PlatformLinks& platformLinks() {
    return GameContext::current().statics<PlatformLinks>(typeid(PlatformLinks));
}

}  // namespace qv::game
