#pragma once
// The runner's beat effects, boss explosions and Perfect panels take the
// scene's theme: the level points the runner's theme hooks at the scenery's
// colour controller (its particle and test lists) when it is made.

namespace qv::game {

void WireThemeParticles();

}  // namespace qv::game
