#pragma once
// Stands in for the level driver so that a scenery scene can be looked at
// alone: it loads the scene beside itself, runs a follow point along the road
// at run speed with the camera chasing it, keeps the road units and ground
// going, places the decoration, and on a timeline switches the colour sets,
// shows camera objects and shakes the camera.

#include <memory>
#include <string>

#include "level/scenery/road_unit_creator.h"
#include "platform/scene/component.h"
#include "platform/scene/object_id.h"

namespace qv::game {

class SceneryPreview : public Component {
  public:
    std::string scene = "ForestMorning";
    std::string roadUnit;      // a road-unit template to lay, e.g. "SceneObject/..."
    float speed = 40;          // world units per second
    float colorEvery = 6;      // seconds between colour changes
    float shakeEvery = 1.5f;   // seconds between shakes
    float cameraObjectAt = 4;  // seconds: the first camera object shows
    ObjectId runner{};         // the follow point
    ObjectId cameraObjects{};  // where camera objects hang

    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void wireScene();

    bool wired_ = false;
    float passed_ = 0;  // seconds since the run started
    float nextColor_ = 0;
    float nextShake_ = 0;
    int nextCamera_ = 0;
    RoadUnitCreators roads_;
    ObjectId maker_{};
    ObjectId ground_{};
};

}  // namespace qv::game
