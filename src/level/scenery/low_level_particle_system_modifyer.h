#pragma once
// With visual effects off, thins a particle burst: burst 0 becomes one burst
// at time 0 of a count between burstMin and burstMax.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class LowLevelParticleSystemModifyer : public Component {
  public:
    int burstMin = 0;
    int burstMax = 0;

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
