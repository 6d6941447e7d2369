#pragma once
// The length a decoration template takes along the run, set in the template.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class GameObjectWidth : public Component {
  public:
    float width = 0;  // world units

    std::unique_ptr<Component> clone() const override {
        auto copy = std::make_unique<GameObjectWidth>();
        copy->width = width;
        return copy;
    }
};

}  // namespace qv::game
