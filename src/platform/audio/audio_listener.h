#pragma once
// Marks the object whose "ears" hear the scene. Sound is not placed in space,
// so it holds nothing; code that plays effects looks for the object carrying it.

#include <memory>

#include "platform/scene/component.h"

namespace qv {

class AudioListener : public Component {
  public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<AudioListener>(); }
};

}  // namespace qv
