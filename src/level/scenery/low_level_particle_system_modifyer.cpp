/*
 * Replaces the first burst of the object's particle system at start when effects are off, and
 * leaves the system alone otherwise.
 */
#include "level/scenery/low_level_particle_system_modifyer.h"

#include "level/scenery/low_level_auto_disable.h"
#include "platform/anim/particle_system.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace qv::game {

void LowLevelParticleSystemModifyer::onStart() {
    if (effectsOn()) return;
    auto* particles = object().getComponent<ParticleSystem>();
    if (!particles) return;
    // Both ends included.
    Random random(static_cast<std::uint64_t>(objectId().slot) + 1);
    // Drawn once and used as both minimum and maximum, so each burst emits the same count. The
    // seed comes from the object's slot, so equal slots with equal limits draw alike.
    const int count = random.rangeInclusive(burstMin, burstMax);
    ParticleBurst burst;
    burst.time = 0;
    burst.minCount = count;
    burst.maxCount = count;
    auto& bursts = particles->emission.bursts;
    if (bursts.empty())
        bursts.push_back(burst);
    else
        bursts[0] = burst;
}

std::unique_ptr<Component> LowLevelParticleSystemModifyer::clone() const {
    auto copy = std::make_unique<LowLevelParticleSystemModifyer>();
    copy->burstMin = burstMin;
    copy->burstMax = burstMax;
    return copy;
}

}  // namespace qv::game
