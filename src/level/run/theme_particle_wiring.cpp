/*
 * Fills the runner's theme hooks with functions that edit the colour controller's particle lists.
 * Each hook looks the controller up when called and holds no pointer to it, so the wiring may come
 * before the controller exists, and a call without one does nothing.
 */
#include "level/run/theme_particle_wiring.h"

#include <algorithm>
#include <vector>

#include "core/game_context.h"
#include "level/character/player_effect.h"
#include "level/scenery/color_controller.h"
#include "platform/scene/component_ref.h"

namespace qv::game {
namespace {

ColorController* themeController() {
    return GameContext::exists() ? ColorController::Instance(GameContext::current().world())
                                 : nullptr;
}

// A duplicate would be stepped twice in each increment of a colour transition. Dead refs yield
// null, so they never match and stay in the list.
void addOnce(std::vector<Ref<ParticleSystem>>& list, ParticleSystem& ps) {
    if (std::ranges::none_of(list, [&ps](const auto& r) { return r.get() == &ps; }))
        list.emplace_back(&ps);
}

}  // namespace

void WireThemeParticles() {
    ThemeParticleHooks& theme = PlayerEffect::themeHooks();
    theme.exists = [] { return themeController() != nullptr; };
    theme.addParticle = [](ParticleSystem& ps) {
        if (ColorController* c = themeController()) addOnce(c->partycleList, ps);
    };
    theme.addTest = [](ParticleSystem& ps) {
        if (ColorController* c = themeController()) addOnce(c->testList, ps);
    };
    theme.removeParticle = [](ParticleSystem& ps) {
        if (ColorController* c = themeController())
            std::erase_if(c->partycleList, [&ps](const auto& r) { return r.get() == &ps; });
    };
    theme.clearTest = [] {
        if (ColorController* c = themeController()) c->testList.clear();
    };
}

}  // namespace qv::game
