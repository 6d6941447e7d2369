/*
 * Schedules decoration in song time and places it in world space, a slot at time t standing at z =
 * t * mSpeed. Init reads the speed, the scene's row and the templates; ResetPlay puts the schedule
 * back to its start. CreateObject then starts JudgeCreate, which fills slots up to createdDistance
 * ahead through placeMiddle. Placed objects are remembered in allObjs for recycling and their
 * colour records in allColorChangers, from which HideAll and ShowAll collect the materials to
 * fade.
 */
#include "level/scenery/scene_object_maker.h"

#include <algorithm>

#include "core/game_log.h"
#include "data/scenery_data.h"
#include "data/table_error.h"
#include "level/scenery/game_object_width.h"
#include "level/scenery/level_run_view.h"
#include "level/scenery/material_color_record.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"
#include "resources/package_template.h"

namespace qv::game {
namespace {

constexpr int kHiddenLayer = 10;  // left out by the level's main camera

// The layer is set on each object separately, so the whole subtree has to be walked.
void setLayerRecursive(Object& o, int layer) {
    o.setLayer(layer);
    for (Object* child : o.children()) setLayerRecursive(*child, layer);
}

}  // namespace

Routine SceneObjectMaker::Init(ObjectId /*sideParentTF*/, std::string name) {
    // The speed has to be known before InitNameList, because UseRecord divides by it to get
    // longestObjTime.
    if (const LevelRunView* run = levelRun(world())) mSpeed = run->mRunSpeed;
    InitNameList(name);
    isGenerating = false;
    allColorChangers.clear();
    co_await PreloadObj();
}

void SceneObjectMaker::InitNameList(std::string_view sceneName) {
    UseRecord(recordOf(sceneName), sceneName);
}

// The scene's row, or null (logged) when the table or the row is missing.
const SceneryData* SceneObjectMaker::recordOf(std::string_view sceneName) {
    const SceneryData* record = nullptr;
    try {
        record = SceneryDataManager::Instance().Find(sceneName);
    } catch (const TableError& error) {
        GameLog::Error(
            "the scenery maker cannot read its table: {}; scene {} runs without "
            "decoration",
            error.info().message(), sceneName);
        return nullptr;
    }
    if (!record)
        GameLog::Warn(
            "{} has no row for scene {}, which the scenery maker asked for; it runs "
            "without decoration",
            SceneryData::kFile, sceneName);
    return record;
}

void SceneObjectMaker::UseRecord(const SceneryData* record, std::string_view sceneName) {
    // Clearing first means that a null row or one with problems leaves no names behind, while the
    // numbers keep their former values.
    middleNameList.clear();
    cameraNameList.clear();
    sideNameList.clear();
    highNameList.clear();
    staticnameList.clear();
    if (record) {
        const auto problems = record->Problems();
        for (const SceneryData::Problem& p : problems)
            GameLog::Error("{}, scene {}, {}: {}; the scene runs without decoration",
                           SceneryData::kFile, sceneName, p.field, p.reason);
        if (problems.empty()) {
            middleNameList = record->MiddleNames();
            cameraNameList = record->CameraNames();
            staticnameList = record->StaticNames();
            sideNameList = record->SideNames();
            highDeltaTime = record->HighDeltaTime;
            timeIntervalMin = record->IntervalMin;
            timeIntervalMax = record->IntervalMax;
            longestGameObjectLenth = record->LongestLength;
            createdDistance = record->CreatedDistance;
        }
    }
    // A longest length of 60 at speed 10 gives 6 seconds. Without a speed it is 0 for now, and
    // CreateObject works it out once the speed is known.
    longestObjTime = mSpeed > 0 ? static_cast<float>(longestGameObjectLenth) / mSpeed : 0;
}

void SceneObjectMaker::addPrefab(const std::string& name, std::shared_ptr<const Template> t) {
    prefabDic[name] = std::move(t);
}

std::shared_ptr<const Template> SceneObjectMaker::prefab(const std::string& name) {
    auto it = prefabDic.find(name);
    if (it != prefabDic.end()) return it->second;
    auto loaded = loadPackageTemplate("SceneObject/", name);
    if (!loaded) GameLog::Error("decoration SceneObject/{} is not in the package", name);
    // A failed load is stored as null as well, so a missing template is looked up and logged once,
    // not at each slot that draws it.
    prefabDic[name] = loaded;
    return loaded;
}

Routine SceneObjectMaker::PreloadObj() {
    for (const auto* list : {&cameraNameList, &sideNameList, &middleNameList, &highNameList})
        for (const std::string& name : *list) {
            // Names already in the cache cost no frame; each other name is loaded in a frame of
            // its own, which spreads the loading out. Static names are not in these lists and load
            // on first use.
            if (prefabDic.count(name)) continue;
            prefab(name);
            co_await nextFrame();
        }
}

void SceneObjectMaker::ResetPlay() {
    auto& pool = world().service<ObjectPool>();
    for (ObjectId id : allObjs) pool.recycle(id);
    allObjs.clear();
    pool.recycle(cameraObj);
    cameraObj = {};
    allColorChangers.clear();
    fade_.showAllCopies();
    // The first slot of a run lies 5 seconds into the song. The static row is left standing, and
    // CreateStaticObject later extends it from where it ends.
    currentCreatedTime = 5;
    highTime = highDeltaTime;
}

void SceneObjectMaker::CreateObject(float passTime) {
    const LevelRunView* run = levelRun(world());
    // One JudgeCreate at a time: it suspends between placements, and a second one would advance
    // the same currentCreatedTime.
    if (isGenerating || !run || run->isNeedTutorial) return;
    // The maker may be made before the level knows its speed; without one
    // the schedule would jump to infinity and never place again.
    if (mSpeed <= 0 && run->mRunSpeed > 0) {
        mSpeed = run->mRunSpeed;
        longestObjTime = static_cast<float>(longestGameObjectLenth) / mSpeed;
    }
    if (mSpeed <= 0) return;
    startRoutine(*this, JudgeCreate(passTime));
}

// Drawn once per scheduled slot, including the slots that stay empty because the runner has passed
// them.
int SceneObjectMaker::drawGap() {
    return random_.range(timeIntervalMin, timeIntervalMax);
}

Routine SceneObjectMaker::JudgeCreate(float passTime) {
    // At speed 10 and distance 75 the schedule runs 7.5 seconds ahead, so a pass time of 20 gives
    // a target of 27.5.
    const float target = passTime + createdDistance / mSpeed;
    while (currentCreatedTime < target) {
        isGenerating = true;
        // Fetched again on each pass, since the routine may have slept a frame since the last one.
        // Leave this loop by break, not by return: isGenerating is cleared after it, and if it
        // stayed true CreateObject would start nothing more.
        const LevelRunView* run = levelRun(world());
        if (!run) break;
        // Keeps the longest object from reaching past the last note: with that note at 120 and
        // longestObjTime 6, slots after 114 are not filled.
        if (currentCreatedTime > run->lastNoteTime - longestObjTime) break;
        // No decoration before the first star.
        if (run->endPointTime <= 0 || target / run->endPointTime < run->firstStarValue) break;
        // Past highTime the decoration pauses. With target 27.5 and highDeltaTime 18, both times
        // move to 45.5, the loop ends, and nothing is placed until the target has passed 45.5.
        if (currentCreatedTime > highTime) {
            highTime = target + highDeltaTime;
            currentCreatedTime = target + highDeltaTime;
            if (!(currentCreatedTime < target)) break;
        }
        // Slots that the runner has already passed (the schedule waited for
        // the first star) keep their gaps but get no object: no one would
        // ever see it, and it would only hold a pool instance until replay.
        const bool behindRunner = currentCreatedTime < passTime;
        if (!behindRunner) placeMiddle();
        // Distance 75 plus length 60 at speed 10 makes 13.5 seconds, and the drawn whole seconds
        // are added to that.
        randomTimeInterval =
            (createdDistance + static_cast<float>(longestGameObjectLenth)) / mSpeed +
            static_cast<float>(drawGap());
        currentCreatedTime += randomTimeInterval;
        // Skipped slots do not wait, so a schedule that fell behind catches up within one frame.
        if (!behindRunner) co_await nextFrame();
    }
    isGenerating = false;
}

// When no template or instance can be had, the slot stays empty and JudgeCreate still moves on to
// the next one.
void SceneObjectMaker::placeMiddle() {
    if (middleNameList.empty()) return;
    const std::string& name = middleNameList[static_cast<std::size_t>(
        random_.range(0, static_cast<int>(middleNameList.size())))];
    auto tpl = prefab(name);
    if (!tpl) return;
    Object* made = world().service<ObjectPool>().spawn(tpl, &object());
    if (!made) return;
    made->transform().setLocalScale(glm::vec3(1));
    // A world position, not one local to the maker: the slot at 27.5 seconds and speed 10 lies at
    // z 275.
    made->transform().setPosition({0, 0, currentCreatedTime * mSpeed});
    const LevelRunView* run = levelRun(world());
    if (run && run->isFever && made->getComponent<MaterialColorRecord>())
        setLayerRecursive(*made, kHiddenLayer);
    allObjs.push_back(made->id());
    std::vector<MaterialColorRecord*> records;
    made->getComponentsInChildren(records, true);
    auto& list = allColorChangers[name];
    for (MaterialColorRecord* r : records) {
        list.emplace_back(r);
        // Must follow the spawn directly, so that a later fade finds the maker's copies on the
        // renderers and not the materials they came with.
        useOwnMaterials(r->object());
    }
}

// What the fever fade changes must not reach the scene's own pieces.
void SceneObjectMaker::useOwnMaterials(Object& recorded) {
    std::vector<MeshRenderer*> renderers;
    recorded.getComponentsInChildren(renderers, true);
    for (MeshRenderer* renderer : renderers)
        if (renderer->sharedMaterial && FeverFade::alphaProperty(*renderer->sharedMaterial))
            renderer->sharedMaterial = fade_.ownCopy(renderer->sharedMaterial);
}

void SceneObjectMaker::CreateCameraObj(Object& cameraObjsTF, int index) {
    // An index outside the list keeps the present camera object. A valid one recycles it first, so
    // a template that fails to load leaves none.
    if (index < 0 || index >= static_cast<int>(cameraNameList.size())) return;
    auto& pool = world().service<ObjectPool>();
    pool.recycle(cameraObj);
    cameraObj = {};
    auto tpl = prefab(cameraNameList[static_cast<std::size_t>(index)]);
    if (!tpl) return;
    Object* made = pool.spawn(tpl, &cameraObjsTF);
    if (!made) return;
    made->transform().setLocalPosition(glm::vec3(0));
    made->transform().setLocalScale(glm::vec3(1));
    // GLM's constructor takes w first, so this is the identity rotation.
    made->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    cameraObj = made->id();
}

void SceneObjectMaker::CreateStaticObject(float allDistance) {
    if (staticnameList.empty()) return;
    // The row is built 150 units longer than asked for.
    allDistance += 150;
    auto width = [&](ObjectId id) {
        Object* o = world().get(id);
        const GameObjectWidth* w = o ? o->getComponent<GameObjectWidth>() : nullptr;
        return w ? w->width : 0.0f;
    };
    // A row that is long enough already is left alone: 12 pieces of width 50 reach 600, which
    // covers a request for 400 (550 with the margin).
    if (!staticObjs.empty() &&
        allDistance < width(staticObjs.back()) * static_cast<float>(staticObjs.size()))
        return;
    auto tpl = prefab(staticnameList.front());
    if (!tpl) return;
    auto& pool = world().service<ObjectPool>();
    for (;;) {
        Object* made = pool.spawn(tpl, &object());
        if (!made) return;
        const float w = width(made->id());
        // A template 1 unit wide or less could never cover the distance.
        if (w <= 1) {
            pool.recycle(*made);
            return;
        }
        made->transform().setLocalScale(glm::vec3(1));
        // The count so far gives the place, so pieces of width 50 stand at 0, 50, 100, and a later
        // call continues the row without a gap.
        made->transform().setPosition({0, 0, w * static_cast<float>(staticObjs.size())});
        staticObjs.push_back(made->id());
        // Counting each piece one unit short adds some reserve: for 550 at width 50 the loop stops
        // at 12 pieces (49 * 12 = 588), as 11 give just 539.
        if ((w - 1) * static_cast<float>(staticObjs.size()) >= allDistance) return;
    }
}

Routine SceneObjectMaker::ModifyAlpha(std::vector<std::shared_ptr<Material>> materials, float delta,
                                      float target) {
    for (int i = 0; i < 10; ++i) {
        fade_.step(materials, delta);
        co_await waitSeconds(0.05f);
    }
    fade_.finish(materials, target);
}

// One routine over the materials of every placed template: templates of a
// scene share materials, which must step once per frame, not once per user.
void SceneObjectMaker::fadeAll(float delta, float target) {
    std::vector<std::shared_ptr<Material>> materials;
    for (auto& [name, records] : allColorChangers)
        for (auto& m : FeverFade::materialsOf(records))
            if (std::find(materials.begin(), materials.end(), m) == materials.end())
                materials.push_back(m);
    if (!materials.empty()) startRoutine(*this, ModifyAlpha(std::move(materials), delta, target));
}

// The materials are collected at the call, from objects placed so far. For objects spawned while
// isFever is set, placeMiddle uses the hidden layer if they carry a MaterialColorRecord
// themselves.
void SceneObjectMaker::HideAll() {
    fadeAll(-0.05f, 0);
}

void SceneObjectMaker::ShowAll() {
    fadeAll(0.05f, 1);
}

}  // namespace qv::game
