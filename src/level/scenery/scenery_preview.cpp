/*
 * Moves a follow point, the ground and the road by elapsed time and fires timed events against the
 * same clock. Loading and wiring are split because the loaded objects are not there yet when
 * onStart returns: onStep retries the wiring until it succeeds, and passed_ starts to grow only
 * then. From there on, a step publishes the time to the run view, derives the positions from
 * passed_, and lets the object maker, colour changes and shakes catch up with it.
 */
#include "level/scenery/scenery_preview.h"

#include "core/game_context.h"
#include "core/messages.h"
#include "level/scenery/camera_shake.h"
#include "level/scenery/chase_camera.h"
#include "level/scenery/color_controller.h"
#include "level/scenery/ground_controller.h"
#include "level/scenery/level_run_view.h"
#include "level/scenery/scene_object_maker.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/world.h"

namespace qv::game {

void SceneryPreview::onStart() {
    world().service<SceneManager>().loadScene("scenes/" + scene, SceneLoadMode::Additive);
    LevelRunView& run = openLevelRun(world());
    run.mRunSpeed = speed;
    run.IsPlaying = true;
    run.canMove = true;
    run.lastNoteTime = 1000;  // seconds: a long song
    run.endPointTime = 1000;
    run.firstStarValue = 0;
}

void SceneryPreview::wireScene() {
    // The scene's objects exist from the frame after the load.
    Object* colors = world().findByName("ColorController");
    // Leaving before wired_ is set makes the next step try again. Once the controller is found the
    // rest runs a single time, so a ground or road parent absent at that moment is not looked for
    // later.
    if (!colors) return;
    wired_ = true;
    if (auto* controller = colors->getComponent<ColorController>()) {
        controller->Init(scene);
        controller->SetOriginalColor(0);
    }
    if (Object* ground = world().findByName("GroundParent")) {
        ground_ = ground->id();
        if (auto* g = ground->getComponent<GroundController>()) g->player = runner;
    }
    if (Object* roadParent = world().findByName("RoadUnitParent"); roadParent && !roadUnit.empty())
        roads_.InitRoadUnit({roadUnit}, *roadParent);
    // The level's chase camera and shake, on the scene's main camera.
    if (Camera* cam = world().service<Renderer>().mainCamera()) {
        Object* point = world().get(runner);
        Object* target = point ? point->find("CameraTarget") : nullptr;
        auto& chase = cam->object().getOrAddComponent<ChaseCamera>();
        // A runner without a "CameraTarget" child is chased directly.
        chase.MoveTo = target ? target->id() : runner;
        // The shake stays disabled until the first timed shake in onStep enables it.
        cam->object().getOrAddComponent<CameraShake>().setEnabled(false);
        if (Object* rig = cam->object().find("dabao")) cameraObjects = rig->id();
    }
    Object& makerObject = world().create("SceneObjectMaker");
    auto& maker = makerObject.addComponent<SceneObjectMaker>();
    maker_ = makerObject.id();
    startRoutine(maker, maker.Init(world().findByName("GroundParent")
                                       ? world().findByName("GroundParent")->id()
                                       : ObjectId{},
                                   scene));
    maker.ResetPlay();
    // The first colour change and shake come one full interval into the run, not at its start.
    nextColor_ = colorEvery;
    nextShake_ = shakeEvery;
}

void SceneryPreview::onStep() {
    if (!wired_) wireScene();
    if (!wired_) return;
    const float dt = time().deltaTime;
    passed_ += dt;
    LevelRunView& run = openLevelRun(world());
    run.mPassedTime = passed_;
    // Positions are computed from the total time, not added up per frame. At speed 40, after 2 s
    // the runner is at z 80 and the ground at z 60.
    if (Object* point = world().get(runner))
        point->transform().setLocalPosition({0, 0, passed_ * speed});
    // The ground travels along the path 10 units/s slower than the runner.
    if (Object* g = world().get(ground_))
        g->transform().setLocalPosition({0, 0, passed_ * (speed - 10)});
    roads_.LoadRoad(passed_ * speed);
    Object* makerObject = world().get(maker_);
    auto* maker = makerObject ? makerObject->getComponent<SceneObjectMaker>() : nullptr;
    if (maker) maker->CreateObject(passed_);
    // With cameraObjectAt at 4, objects 0, 1 and 2 are due at 4, 9 and 14 s. The index advances
    // only when the hanging object exists, so a missing one delays an object and does not skip it.
    if (maker && nextCamera_ < 3 && passed_ >= cameraObjectAt + 5.0f * nextCamera_)
        if (Object* hang = world().get(cameraObjects)) maker->CreateCameraObj(*hang, nextCamera_++);
    if (passed_ >= nextColor_) {
        // Adding to the due time, not to passed_, keeps the beat free of frame drift: 6, 12, 18 s.
        nextColor_ += colorEvery;
        if (ColorController* c = ColorController::Instance(world())) {
            c->StartChangeColor(c->currentColorId, c->currentColorId + 1);
            GlobalFunc::SendMessage(this, kNoFilter, EMessageType::ChangeColorAction);
        }
    }
    if (passed_ >= nextShake_) {
        nextShake_ += shakeEvery;
        if (Camera* cam = world().service<Renderer>().mainCamera())
            if (auto* shake = cam->object().getComponent<CameraShake>()) {
                shake->setEnabled(true);
                shake->Shake();
            }
    }
}

// Copies the public settings only. The private run state keeps its defaults, so the copy wires
// itself and starts from zero.
std::unique_ptr<Component> SceneryPreview::clone() const {
    auto copy = std::make_unique<SceneryPreview>();
    copy->scene = scene;
    copy->roadUnit = roadUnit;
    copy->speed = speed;
    copy->colorEvery = colorEvery;
    copy->shakeEvery = shakeEvery;
    copy->cameraObjectAt = cameraObjectAt;
    copy->runner = runner;
    copy->cameraObjects = cameraObjects;
    return copy;
}

}  // namespace qv::game
