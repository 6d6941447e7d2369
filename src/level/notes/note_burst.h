#pragma once
// A one-shot effect taken from the pool: each time it is spawned it plays
// its particle systems from the start, and after `life` seconds it goes back
// to the pool by itself.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/timers.h"

namespace qv::game {

class NoteBurst : public Component {
  public:
    float life = 1;  // seconds until it is parked again

    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;

  private:
    TimerHandle timer_{};
};

}  // namespace qv::game
