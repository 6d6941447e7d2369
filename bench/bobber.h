#pragma once
// A component that bobs its object up and down and spins it, as scenery does.

#include <cmath>

#include "platform/scene/component.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace qv::bench {

struct Bobber : Component {
    float phase = 0;
    void onStep() override {
        phase += time().deltaTime;
        glm::vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x, std::sin(phase), p.z});
        transform().setLocalEulerAngles({0, phase * 30.0f, 0});
    }
};

}  // namespace qv::bench
