#pragma once
// On a tablet, moves and scales an object to the place its template gives.

#include <glm/vec3.hpp>

#include "platform/scene/component.h"

namespace qv::game {

class ipadScaler : public Component {
  public:
    bool ispad = false;
    glm::vec3 padPos{0};
    glm::vec3 padScale{1};

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
