#pragma once
// Particles that play while the run plays and hold still while it pauses
// (this system only, not its children).

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class ParticleSystem;
}

namespace qv::game {

class ParticleStopWhenGameStop : public Component {
  public:
    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<ParticleStopWhenGameStop>();
    }

  private:
    Ref<ParticleSystem> particles_;
};

}  // namespace qv::game
