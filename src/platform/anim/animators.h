#pragma once
// Steps every enabled Animator of a world once a frame, after the components'
// own steps, in the order they were enabled.

#include <vector>

#include "platform/scene/world_service.h"

namespace qv {

class Animator;
class World;

class Animators final : public WorldService {
  public:
    explicit Animators(World& world) : world_(&world) {}

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t count() const;

    void step() override;

  private:
    World* world_;
    std::vector<Animator*> list_;  // removed entries are null until the next step ends
};

}  // namespace qv
