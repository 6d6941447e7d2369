#pragma once
// Keeps the copies of one road-unit template from 50 units behind to 200
// ahead of the runner, taking them from the object pool and handing them back.
// The run path owns one creator per template (RoadUnitCreators).

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object_id.h"
#include "platform/scene/template.h"

namespace qv {
class Object;
class World;
}  // namespace qv

namespace qv::game {

class RoadUnitCreator {
  public:
    static constexpr float kBehind = 50;  // world units kept behind the runner
    static constexpr float kAhead = 200;  // world units filled ahead of the runner

    std::shared_ptr<const Template> roadUnitPrefab;
    float roadUnitLenth = -1;  // -1 until a template was read
    float roadUnitFirstOffset = 0;
    ObjectId RoadUnitParent{};
    std::deque<ObjectId> roadUnits;  // rearmost first

    // Reads the template "SceneObject/..." path from the package; an empty
    // name leaves the creator empty (it then places nothing).
    void InitRoadUnit(std::string_view roadUnitName, Object& tf);
    // The same with a template already at hand (tests, the preview).
    void InitRoadUnit(std::shared_ptr<const Template> prefab, Object& tf);
    // The unit window around mCurrPosition, shifted by the endless-round offset.
    void LoadRoad(float mCurrPosition, float roundOffset = 0);
    void ClearRoadUnits();

    // Z of the placed units, rearmost first (tests and the preview).
    std::vector<float> placedZ() const;

  private:
    World* world_ = nullptr;
};

// The run path's creators by template path, and its road operations.
class RoadUnitCreators {
  public:
    // A creator for each name that is not empty and not yet known.
    void InitRoadUnit(const std::vector<std::string>& roadUnitNames, Object& roadUnitParent);
    void LoadRoad(float mCurrPosition, float roundOffset = 0);
    void ClearRoadUnits();
    const std::map<std::string, RoadUnitCreator>& roadUnits() const { return roadUnits_; }

  private:
    std::map<std::string, RoadUnitCreator> roadUnits_;
};

// The road-unit templates of a scene, by scene id.
std::vector<std::string> roadUnitNamesOfScene(int sceneId);

}  // namespace qv::game
