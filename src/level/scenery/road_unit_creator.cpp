/*
 * Lays copies of a template end to end along z and moves that window with the runner. InitRoadUnit
 * must come first: it stores the parent, the world and the template, then measures a pooled
 * instance. LoadRoad adds units at the front and recycles them at the rear, with roadUnits as the
 * ordered record between calls. RoadUnitCreators passes the same calls on to one creator per
 * template path.
 */
#include "level/scenery/road_unit_creator.h"

#include "core/game_log.h"
#include "level/scenery/road_unit.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "resources/package_template.h"

namespace qv::game {

void RoadUnitCreator::InitRoadUnit(std::string_view roadUnitName, Object& tf) {
    RoadUnitParent = tf.id();
    world_ = &tf.world();
    if (roadUnitName.empty()) return;
    // "SceneObject/road_dark_rock" splits into "SceneObject/" and "road_dark_rock"; a name without
    // a slash gets an empty folder.
    const std::size_t slash = roadUnitName.rfind('/');
    const std::string_view folder =
        slash == std::string_view::npos ? std::string_view() : roadUnitName.substr(0, slash + 1);
    const std::string_view name =
        slash == std::string_view::npos ? roadUnitName : roadUnitName.substr(slash + 1);
    auto prefab = loadPackageTemplate(folder, name);
    if (!prefab) {
        GameLog::Error("road unit {} is not in the package", roadUnitName);
        return;
    }
    InitRoadUnit(std::move(prefab), tf);
}

void RoadUnitCreator::InitRoadUnit(std::shared_ptr<const Template> prefab, Object& tf) {
    RoadUnitParent = tf.id();
    world_ = &tf.world();
    roadUnitPrefab = std::move(prefab);
    if (!roadUnitPrefab) return;
    // One pooled instance tells the unit's length and offset.
    auto& pool = world_->service<ObjectPool>();
    Object* probe = pool.spawn(roadUnitPrefab, &tf);
    if (!probe) return;
    if (const RoadUnit* unit = probe->getComponent<RoadUnit>()) {
        roadUnitLenth = unit->mLenth;
        roadUnitFirstOffset = unit->offset;
    } else {
        GameLog::Error("road unit template {} has no RoadUnit", probe->name());
    }
    pool.recycle(*probe);
}

void RoadUnitCreator::LoadRoad(float mCurrPosition, float roundOffset) {
    const float length = roadUnitLenth;
    // A length that was never measured is still -1 and ends the call here. Zero has to end it too,
    // or the fill loop below would never advance.
    if (length <= 0 || !world_) return;
    Object* parent = world_->get(RoadUnitParent);
    if (!parent) return;
    auto& pool = world_->service<ObjectPool>();
    // Units destroyed behind our back (a scene unload) are forgotten.
    std::erase_if(roadUnits, [&](ObjectId id) { return world_->get(id) == nullptr; });

    float last = 0;
    float ahead = 0;  // the runner's place in the parent's frame
    if (roadUnits.empty()) {
        // Starting one length back makes z 0 the first candidate, so units sit at multiples of the
        // length wherever the runner is.
        last = -length;
        ahead = roundOffset + mCurrPosition - length;
    } else {
        last = world_->get(roadUnits.back())->getComponent<RoadUnit>()->mPos.z;
        ahead = roundOffset + mCurrPosition - roadUnitFirstOffset;
    }
    // With length 30, position 300 and no round offset, an empty road has ahead 270. Multiples of
    // 30 below 220 are skipped, and units go from 240 to 480, the first place at or past 470.
    while (last < ahead + kAhead) {
        last += length;
        if (last < ahead - kBehind) continue;
        Object* made = pool.spawn(roadUnitPrefab, parent);
        if (!made) break;
        if (RoadUnit* unit = made->getComponent<RoadUnit>()) unit->SetPosition({0, 0, last});
        roadUnits.push_back(made->id());
    }
    // The queue is ordered by z, so the first unit worth keeping ends the trim. The lookup needs
    // no null check because dead ids were erased above.
    while (!roadUnits.empty()) {
        Object* first = world_->get(roadUnits.front());
        if (first->getComponent<RoadUnit>()->mPos.z >= ahead - length - kBehind) break;
        pool.recycle(*first);
        roadUnits.pop_front();
    }
}

// The template and its length stay, so the next LoadRoad can lay a fresh road without another
// InitRoadUnit.
void RoadUnitCreator::ClearRoadUnits() {
    if (!world_) return;
    auto& pool = world_->service<ObjectPool>();
    for (ObjectId id : roadUnits) pool.recycle(id);
    roadUnits.clear();
}

std::vector<float> RoadUnitCreator::placedZ() const {
    std::vector<float> out;
    if (!world_) return out;
    for (ObjectId id : roadUnits)
        if (Object* o = world_->get(id)) out.push_back(o->getComponent<RoadUnit>()->mPos.z);
    return out;
}

void RoadUnitCreators::InitRoadUnit(const std::vector<std::string>& roadUnitNames,
                                    Object& roadUnitParent) {
    for (const std::string& name : roadUnitNames) {
        // A name whose template failed to load has its entry too, so a repeated call does not try
        // it again.
        if (name.empty() || roadUnits_.count(name)) continue;
        roadUnits_[name].InitRoadUnit(name, roadUnitParent);
    }
}

void RoadUnitCreators::LoadRoad(float mCurrPosition, float roundOffset) {
    for (auto& [name, creator] : roadUnits_) creator.LoadRoad(mCurrPosition, roundOffset);
}

void RoadUnitCreators::ClearRoadUnits() {
    for (auto& [name, creator] : roadUnits_) creator.ClearRoadUnits();
}

std::vector<std::string> roadUnitNamesOfScene(int sceneId) {
    switch (sceneId) {
        case 2011:
            return {"SceneObject/road_dark_rock", "SceneObject/cooldarkMiddle_trangles"};
        case 2012:
            return {"SceneObject/ShuiMoMiddle_Objs"};
        case 2014:
            return {"SceneObject/Streat_StaticObjs"};
        default:
            return {};
    }
}

}  // namespace qv::game
