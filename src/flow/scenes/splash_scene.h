#pragma once
// A start scene may hold this instead of a controller: on its first frame it
// loads "Home".

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class splashScene : public Component {
  public:
    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
