/*
 * Keeps copies of a ground piece lying around the runner, at places that are multiples of
 * childSize along z. Each step works out the range of places needed, moves copies from outside it
 * into the gaps and, if a gap remains, makes one new copy. copies_ maps a place to the id of the
 * copy there and is changed only as copies are moved or made. onStep does nothing while childSize
 * is not above 0.
 */
#include "level/scenery/ground_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "level/character/runner_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/template_instantiate.h"
#include "platform/scene/world.h"

namespace qv::game {

SplineFollower& GroundController::Runner() {
    return object().getOrAddComponent<RunnerController>();
}

void GroundController::PlayRun(float speed) {
    SplineFollower& runner = Runner();
    runner.speed = speed;
    runner.play();
}

void GroundController::StopRun() {
    Runner().stop();
}

void GroundController::onStart() {
    if (Object* piece = world().get(childObj)) childSize = piece->transform().localScale().y / rate;
}

void GroundController::onStep() {
    Object* runner = world().get(player);
    Object* piece = world().get(childObj);
    if (!runner || !piece || childSize <= 0) return;
    // Measured from this object, as the places are. With childSize 20 and childnum 3 the limit
    // below is 20 * 2.5 = 50; once the runner's z plus kAhead passes it, childnum becomes 4.
    const float runnerZ = runner->transform().position().z - transform().position().z;
    // One more place ahead once the ground's far end is within kAhead.
    if (runnerZ + kAhead > childSize * (static_cast<float>(childnum) - 1 + 0.5f)) ++childnum;
    // The places that may be seen: from kBehind behind the runner to the last
    // one the ground has reached (capped at kAhead ahead after a replay).
    const auto placeAt = [this](float z) { return static_cast<int>(std::floor(z / childSize)); };
    const int runnerPlace = placeAt(runnerZ);
    // Place 0 is never filled; copies start at 1.
    const int first = std::max(1, placeAt(runnerZ - kBehind));
    const int last = std::min(childnum - 1, placeAt(runnerZ + kAhead) + 2);
    // Spare copies move at once, so a runner taken back finds its ground in
    // the same frame; at most one plain new copy is made a frame.
    int place = placeToFill(runnerPlace, first, last);
    for (; place >= 0; place = placeToFill(runnerPlace, first, last)) {
        const auto spare = spareCopy(runnerPlace, first, last);
        // With no spare left, place still names a gap, and the code after the loop makes a copy
        // for it.
        if (spare == copies_.end()) break;
        Object* copy = world().get(spare->second);
        // The old entry goes before put adds the new one; left in, it would offer the same copy as
        // a spare again. The iterator is invalid from here on, so the object is fetched first.
        copies_.erase(spare);
        put(*copy, *piece, place);
    }
    if (place < 0) return;
    Object* made = instantiateCopy(*piece, &object());
    for (Object* child : made->children()) child->setActive(true);
    put(*made, *piece, place);
}

// Returns the gap nearest the runner, or -1 when there is none. On a tie the lower place wins:
// with the runner at 5 and gaps at 4 and 6 it gives 4.
int GroundController::placeToFill(int runnerPlace, int first, int last) const {
    int best = -1;
    for (int place = first; place <= last; ++place) {
        const auto it = copies_.find(place);
        // An entry whose object no longer exists counts as a gap, and put later overwrites it.
        if (it != copies_.end() && world().get(it->second)) continue;
        if (best < 0 || std::abs(place - runnerPlace) < std::abs(best - runnerPlace)) best = place;
    }
    return best;
}

GroundController::Copies::const_iterator GroundController::spareCopy(int runnerPlace, int first,
                                                                     int last) const {
    auto spare = copies_.end();
    int distance = -1;
    for (auto it = copies_.begin(); it != copies_.end(); ++it) {
        const int place = it->first;
        if (place >= first && place <= last) continue;
        // Picks the copy farthest from the runner, and only one whose object still exists, so the
        // caller can use the lookup without a test.
        if (std::abs(place - runnerPlace) > distance && world().get(it->second)) {
            distance = std::abs(place - runnerPlace);
            spare = it;
        }
    }
    return spare;
}

void GroundController::put(Object& copy, const Object& piece, int place) {
    copy.transform().setLocalScale(piece.transform().localScale());
    copy.transform().setLocalPosition(
        {0, piece.transform().localPosition().y, childSize * static_cast<float>(place)});
    copies_[place] = copy.id();
}

std::unique_ptr<Component> GroundController::clone() const {
    // copies_ is not carried over, so the clone does not move the original's copies about.
    auto copy = std::make_unique<GroundController>();
    copy->player = player;
    copy->childObj = childObj;
    copy->rate = rate;
    copy->childSize = childSize;
    copy->childnum = childnum;
    return copy;
}

}  // namespace qv::game
