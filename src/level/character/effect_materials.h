#pragma once
// Sprites of the runner's effects that are drawn here rather than loaded:
// the click-panel ring and the crescent of a slash, each an additive particle
// material of the world's library ("Effect/ClickRing", "Effect/SlashArc").

namespace qv {
class World;
}

namespace qv::game {

// Adds the materials to the world's library unless they are there.
void ensureEffectMaterials(World& world);

}  // namespace qv::game
