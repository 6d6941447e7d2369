#pragma once
// One copy of a road-unit template: a stretch of scenery laid end to end
// with its neighbours along the run.

#include <glm/vec3.hpp>
#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class RoadUnit : public Component {
  public:
    float offset = 0;   // from the unit's origin to where the first unit starts, world units
    float mLenth = 0;   // length along the path, world units
    glm::vec3 mPos{0};  // the local position last given

    void SetPosition(const glm::vec3& pos);

    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
