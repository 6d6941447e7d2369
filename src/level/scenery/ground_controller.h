#pragma once
// The ground of a scene ("GroundParent"): it travels along the path at the
// scene's ground speed and keeps adding copies of its ground piece until they
// reach 300 units ahead of the runner. Pieces stay while the level lives.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv {
class SplineFollower;
}

namespace qv::game {

class GroundController : public Component {
  public:
    static constexpr float kAhead = 300;  // world units of ground ahead of the runner

    ObjectId player{};    // the runner, set by the level driver
    ObjectId childObj{};  // the ground piece, set in the scene
    float rate = 0.13333334f;
    float childSize = 0;  // piece length: childObj's local Y scale / rate, world units
    int childnum = 1;     // pieces so far, childObj included

    // The ground's own follower along the path (added when missing).
    SplineFollower& Runner();
    void PlayRun(float speed);
    void StopRun();

    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
