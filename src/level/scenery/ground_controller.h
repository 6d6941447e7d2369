#pragma once
// The ground of a scene ("GroundParent"): it travels along the path at the
// scene's ground speed and keeps adding pieces, copies of its ground piece,
// until they reach 300 units ahead of the runner.
//
// A piece more than kBehind units behind the runner is behind the camera,
// which follows the runner looking ahead: it is moved to the next place ahead
// instead of a new copy being made, so a long song keeps about
// (kAhead + kBehind) / piece length pieces, not one for every piece length
// run. A runner taken back (a replay, an endless round) gets its pieces back
// the same way, all in that frame.

#include <map>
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
    // World units: the camera follows 7 to 10 behind; the road units keep 50.
    static constexpr float kBehind = 60;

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

  private:
    // The place (piece number) that most needs a piece this frame, if any.
    int placeToFill(int runnerPlace, int first, int last) const;
    using Copies = std::map<int, ObjectId>;  // place number -> the copy there
    // A live copy placed outside [first, last], farthest from the runner; none: end.
    Copies::const_iterator spareCopy(int runnerPlace, int first, int last) const;
    void put(Object& copy, const Object& piece, int place);

    Copies copies_;  // place 0 is childObj's, never a copy
};

}  // namespace qv::game
