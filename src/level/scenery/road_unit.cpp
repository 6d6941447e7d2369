/*
 * Places a road unit and copies its measurements; mPos mirrors the transform's local position, and
 * the road creator reads its z to extend and trim the road.
 */
#include "level/scenery/road_unit.h"

#include "platform/scene/transform.h"

namespace qv::game {

void RoadUnit::SetPosition(const glm::vec3& pos) {
    mPos = pos;
    transform().setLocalPosition(pos);
}

std::unique_ptr<Component> RoadUnit::clone() const {
    auto copy = std::make_unique<RoadUnit>();
    copy->offset = offset;
    copy->mLenth = mLenth;
    copy->mPos = mPos;
    return copy;
}

}  // namespace qv::game
