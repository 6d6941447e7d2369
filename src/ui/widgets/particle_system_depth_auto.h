#pragma once
// Draws the particle systems of its object and children just above the canvas
// that encloses them (its sorting layer, its order + 1).

#include "platform/scene/component.h"

namespace qv::game {

class ParticleSystemDepthAuto : public Component {
  public:
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
