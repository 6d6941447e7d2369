#pragma once
// Lays decoration along the run while a song plays: "middle" objects ahead
// of the runner at timed gaps, the camera object the chart asks for, a row of
// static objects along the whole path, and a fade of the decoration around
// fever. Which templates a scene places, and the schedule's numbers, are the
// scene's row of "SceneryData". Templates come from the package under "SceneObject/", are loaded
// once per maker and instantiated through the object pool.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/scenery/fever_fade.h"
#include "platform/base/random.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"

namespace qv::game {

class MaterialColorRecord;
class SceneryData;

class SceneObjectMaker : public Component {
  public:
    std::map<std::string, std::shared_ptr<const Template>> prefabDic;
    std::vector<std::string> middleNameList, cameraNameList, staticnameList, sideNameList,
        highNameList;
    std::vector<ObjectId> allObjs;
    std::vector<ObjectId> staticObjs;
    ObjectId cameraObj{};
    std::map<std::string, std::vector<Ref<MaterialColorRecord>>> allColorChangers;
    float mSpeed = 0;              // run speed, world units per second
    float currentCreatedTime = 0;  // song time of the next middle object, seconds
    float createdDistance = 75;    // world units ahead of the runner
    float highTime = 0;            // seconds
    float highDeltaTime = 18;      // seconds
    int timeIntervalMin = 0;       // whole seconds
    int timeIntervalMax = 0;
    int longestGameObjectLenth = 60;  // world units
    float longestObjTime = 0;         // seconds
    float randomTimeInterval = 3;     // seconds
    bool isGenerating = false;

    // The driver's run speed comes from the level's run state.
    Routine Init(ObjectId sideParentTF, std::string name);
    // The lists and numbers of the scene's row of "SceneryData".
    void InitNameList(std::string_view sceneName);
    // The same from a row (null: no decoration). A row with a problem is
    // logged field by field and not used.
    void UseRecord(const SceneryData* record, std::string_view sceneName);
    void ResetPlay();
    void CreateObject(float passTime);
    void CreateCameraObj(Object& cameraObjsTF, int index);
    void CreateStaticObject(float allDistance);
    void HideAll();
    void ShowAll();

    // A template for a name, as if preloaded (tests, the preview).
    void addPrefab(const std::string& name, std::shared_ptr<const Template> prefab);

  private:
    static const SceneryData* recordOf(std::string_view sceneName);
    Routine PreloadObj();
    Routine JudgeCreate(float passTime);
    Routine ModifyAlpha(std::vector<std::shared_ptr<Material>> materials, float delta,
                        float target);
    void fadeAll(float delta, float target);
    void placeMiddle();
    void useOwnMaterials(Object& recorded);
    std::shared_ptr<const Template> prefab(const std::string& name);
    int drawGap();

    FeverFade fade_;
    Random random_{20011};  // its own stream, so that a run repeats exactly
};

}  // namespace qv::game
