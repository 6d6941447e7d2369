/*
 * Answers the notes and beats of a run with camera moves, fading scenery and particle rings.
 * SceneBuffIds picks the buffs by scene number, and ScoreController::TriggerBuff raises their
 * hooks. The camera buff remembers the last press of each side, so that two notes with the same
 * begin time can be told from a lone one. The two beat buffs gather their materials or particle
 * systems in OnCreate, then flip randShow on each beat, so showing and hiding take turns.
 */
#include "level/judge/scene_buffs.h"

#include <algorithm>
#include <cmath>

#include "core/game_context.h"
#include "core/gold_finger_manager.h"
#include "core/missing_lookup.h"
#include "level/character/rotator.h"
#include "level/judge/run_model.h"
#include "level/judge/score_controller.h"
#include "level/run/game_scene.h"
#include "level/run/note_point.h"
#include "level/run/run_path_controller.h"
#include "level/scenery/camera_motion_manager.h"
#include "platform/anim/particle_system.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

constexpr int kCameraMoveBuff = 9000;
constexpr int kBeatLightBuff = 9001;
constexpr int kBeatRingBuff = 9002;
constexpr int kFadeSteps = 10;
constexpr int kDraws = 10;      // beat draws are whole numbers in [0, 10)
constexpr int kShownAbove = 4;  // a draw above this shows a group

// The buffs' scenery of the scene; a scene without it keeps still, with a warning.
Object* sceneObject(std::string_view name) {
    return requireSceneObject(name, "the scene's beat buff");
}

bool beatEffectsOn() {
    return GoldFingerManager::Instance().beatEffect > 0;
}

// Draws 5 to 9 show a group and 0 to 4 hide it, so the chance is one half.
bool draw() {
    return GameContext::current().random().range(0, kDraws) > kShownAbove;
}

// A material that two renderers share is listed twice. The group may come out empty; it still
// stands for its child in the counts that OnBpmEvent makes.
MaterialGroup groupOf(const Object& child) {
    std::vector<MeshRenderer*> renderers;
    child.getComponentsInChildren(renderers, true);
    MaterialGroup group;
    for (MeshRenderer* renderer : renderers)
        if (renderer->sharedMaterial) group.push_back(renderer->sharedMaterial);
    return group;
}

std::vector<MaterialGroup> groupsUnder(const Object* parent) {
    std::vector<MaterialGroup> groups;
    if (parent)
        for (const Object* child : parent->children()) groups.push_back(groupOf(*child));
    return groups;
}

// The material's "_Color", or its "_TintColor" when it has no "_Color".
const char* alphaProperty(const Material& material) {
    return material.has("_Color") || !material.has("_TintColor") ? "_Color" : "_TintColor";
}

void setAlpha(Material& material, float alpha) {
    const char* property = alphaProperty(material);
    Color colour = material.getColor(property);
    colour.a = alpha;
    material.setColor(property, colour);
}

// The material pointer is taken by value, as the routine outlives the call that starts it and
// needs the material between steps.
Routine fadeMaterial(std::shared_ptr<Material> material, float target, float duration) {
    // The fade sets out from the alpha found now. From 0 to 1 over 0.1 s, step is 0.1 and wait is
    // 0.01 s.
    const float from = material->getColor(alphaProperty(*material)).a;
    const float step = (target - from) / kFadeSteps;
    const float wait = duration / kFadeSteps;
    float alpha = from;
    for (float left = duration; left > 0; left -= wait) {
        alpha += step;
        setAlpha(*material, alpha);
        co_await waitSeconds(wait);
    }
    // The rounded steps need not add up to the target, so it is set exactly at the end. With a
    // duration of 0 the loop is skipped and this is the whole fade.
    setAlpha(*material, target);
}

CameraMotionManager& camera() {
    return CameraMotionManager::Instance();
}

// Three pairs are in use: (false, true) while a hold lasts, (false, false) for a single hit, and
// (true, false) to stop.
void hexagon(bool isStop, bool loop) {
    emitRunEvent(BackdropPulsed{isStop, loop});
}

bool sameTime(float a, float b) {
    return ApproximatelyEqual(a, b);
}

}  // namespace

std::vector<int> SceneBuffIds(int sceneId) {
    switch (sceneId) {
        case 2009:
            return {kCameraMoveBuff};
        case 2011:
            return {kBeatLightBuff};
        case 2013:
            return {kBeatLightBuff, kBeatRingBuff};
        default:
            return {};
    }
}

std::vector<std::string_view> SceneBuffObjectNames(int buffId) {
    switch (buffId) {
        case kCameraMoveBuff:
            return {"dabao/BackGroundForCameraMotion/hexagonBG"};
        case kBeatLightBuff:
            return {"shexian", "stripesParent"};
        case kBeatRingBuff:
            return {"guangquan"};
        default:
            return {};
    }
}

// Without a scene there is nothing to run a routine on, so the alpha jumps straight to the target.
void FadeMaterialGroup(const MaterialGroup& group, float target, float duration) {
    GameScene* scene = GameScene::Instance();
    for (const auto& material : group) {
        if (!material) continue;
        if (scene)
            startRoutine(*scene, fadeMaterial(material, target, duration));
        else
            setAlpha(*material, target);
    }
}

// ---- camera moves ----

void CameraMoveBuff::OnCreate() {
    camera().Init();
    if (GameScene* scene = GameScene::Instance()) scene->SetCameraMotionTransform();
}

// The times compared are the notes' begin times and not the moments of touch: two holds charted at
// 12.5 s pair up even when the fingers land apart, and the second makes the two-sided move. A hold
// at 12.5 s beside one held since 11 s makes its own side's move.
void CameraMoveBuff::holdDown(ClickInfo& own, const ClickInfo& other, const NotePoint& nPoint,
                              bool left) {
    own = {true, true, nPoint.beginTime};
    CameraMotionManager& cam = camera();
    if (other.isDown && other.isLongPress && sameTime(other.downTime, own.downTime))
        cam.MoveCamera(cam.twoSidesVector, cam.twoSidesTime, false, 0.2f);
    else if (left)
        cam.MoveCamera(cam.leftSideVector, cam.leftSideTime, false, 0.2f);
    else
        cam.MoveCamera(cam.rightSideVector, cam.rightSideTime, false, 0.2f);
    hexagon(false, true);
}

// While the other side is still held, the camera stays where it is and the backdrop keeps its
// loop. Clearing isDown lets the later release see this side as free and bring both back.
void CameraMoveBuff::holdUp(ClickInfo& own, const ClickInfo& other) {
    if (!(other.isDown && other.isLongPress)) {
        camera().ResetCameraOffset(camera().sideBackTime);
        hexagon(true, false);
    }
    own.isDown = false;
}

// The first tap of a pair moves nothing; the second makes the move. No hook here clears isDown
// after a tap, so the begin times alone keep an old tap from pairing with a later one.
void CameraMoveBuff::tapDown(ClickInfo& own, const ClickInfo& other, const NotePoint& nPoint) {
    own = {false, true, nPoint.beginTime};
    if (other.isDown && !other.isLongPress && sameTime(other.downTime, own.downTime)) {
        CameraMotionManager& cam = camera();
        cam.MoveCamera(cam.doubleClickVector, cam.doubleClickTime, true, cam.doubleClickBackTime);
    }
}

void CameraMoveBuff::OnLeftAreaLongPressDown(NotePoint& nPoint) {
    holdDown(leftInfo, rightInfo, nPoint, true);
}
void CameraMoveBuff::OnRightAreaLongPressDown(NotePoint& nPoint) {
    holdDown(rightInfo, leftInfo, nPoint, false);
}
void CameraMoveBuff::OnLeftAreaLongPressUp() {
    holdUp(leftInfo, rightInfo);
}
void CameraMoveBuff::OnRightAreaLongPressUp() {
    holdUp(rightInfo, leftInfo);
}
void CameraMoveBuff::OnLeftAreaDown(NotePoint& nPoint) {
    tapDown(leftInfo, rightInfo, nPoint);
}
void CameraMoveBuff::OnRightAreaDown(NotePoint& nPoint) {
    tapDown(rightInfo, leftInfo, nPoint);
}

void CameraMoveBuff::OnJudgeBeatState(NotePoint& nPoint) {
    if (nPoint.tempState != NoteBeatState::Good && nPoint.tempState != NoteBeatState::Perfect)
        return;
    hexagon(false, false);
    const ScoreController* sc = ScoreController::existing();
    if (sc && sc->isInFever()) {
        CameraMotionManager& cam = camera();
        cam.MoveCamera2(cam.perfectClickVector, cam.perfectClickTime, true,
                        cam.perfectClickBackTime);
    }
}

void CameraMoveBuff::OnGameOver() {
    hexagon(true, false);
    camera().ResetCameraOffset(camera().sideBackTime);
}

// ---- beat-timed scenery ----

void RandomShowWithBpmBuff::OnCreate() {
    // With the effects off both lists stay empty, so the later hooks find nothing to fade or turn.
    if (!beatEffectsOn()) return;
    if (Object* shexian = sceneObject("shexian")) {
        rotator = shexian->getComponent<Rotator>();
        randShowObj = groupsUnder(shexian);
    }
    objList2 = groupsUnder(sceneObject("stripesParent"));
    randShow = false;
    lastObjcetActiveBoolean = false;
}

void RandomShowWithBpmBuff::OnBpmEvent() {
    std::vector<bool> shown(randShowObj.size(), false);
    for (std::size_t i = 0; i < randShowObj.size(); ++i) {
        shown[i] = randShow && draw();
        FadeMaterialGroup(randShowObj[i], shown[i] ? 1.0f : 0.0f, kFadeSeconds);
    }
    // Lifts a poor draw to three groups, filling from the front: if only index 3 of five was
    // drawn, indexes 0 and 1 join it. With fewer than three groups all are shown.
    if (randShow) {
        auto count = std::ranges::count(shown, true);
        for (std::size_t i = 0; i < shown.size() && count < kLeastShown; ++i) {
            if (shown[i]) continue;
            shown[i] = true;
            ++count;
            FadeMaterialGroup(randShowObj[i], 1.0f, kFadeSeconds);
        }
    }
    const GameScene* scene = GameScene::Instance();
    const bool active = scene && scene->State().ObjcetActiveBoolean;
    // The stripes take part only while the scene's flag is set. When it drops they are faded out
    // on the first beat that sees the change, then left alone.
    if (active) {
        for (const MaterialGroup& group : objList2)
            FadeMaterialGroup(group, randShow && draw() ? kStripeAlpha : 0.0f, kFadeSeconds);
    } else if (lastObjcetActiveBoolean) {
        for (const MaterialGroup& group : objList2) FadeMaterialGroup(group, 0, kFadeSeconds);
    }
    if (active != lastObjcetActiveBoolean) {
        lastObjcetActiveBoolean = active;
        if (Rotator* spin = rotator.get()) spin->speed = -spin->speed;  // the spin reverses
    }
    randShow = !randShow;
}

void RandomShowWithBpmBuff::hideAll() {
    for (const MaterialGroup& group : randShowObj) FadeMaterialGroup(group, 0, kFadeSeconds);
    for (const MaterialGroup& group : objList2) FadeMaterialGroup(group, 0, kFadeSeconds);
}

void RandomShowWithBpmBuff::OnMiss(NotePoint&) {
    hideAll();
}
void RandomShowWithBpmBuff::OnGameOver() {
    hideAll();
}

namespace {

void setLayerTree(Object& object, int layer) {
    object.setLayer(layer);
    for (Object* child : object.children()) setLayerTree(*child, layer);
}

ParticleSystem* particlesOf(const Object& holder, std::size_t index) {
    const auto& children = holder.children();
    return index < children.size() ? children[index]->getComponent<ParticleSystem>() : nullptr;
}

}  // namespace

void PlayAnimationWithBpmBuff::OnCreate() {
    const GameScene* scene = GameScene::Instance();
    lastObjcetActiveBoolean = scene && scene->State().ObjcetActiveBoolean;
    Object* rings = beatEffectsOn() ? sceneObject("guangquan") : nullptr;
    if (!rings) return;
    for (Object* child : rings->children()) {
        if (!child->activeSelf()) continue;
        ParticleSystem* idle = particlesOf(*child, 0);
        ParticleSystem* action = particlesOf(*child, 1);
        // A ring needs an idle system on its first child and an action system on its second. Both
        // lists grow together, so equal indexes belong to one ring.
        if (!idle || !action) continue;
        particleSystemIdleTypeObjs.emplace_back(idle);
        particleSystemActionTypeObjs.emplace_back(action);
        idle->clear();
        idle->play();
    }
}

// The first beat finds randShow false and only stops the action systems; the second moves the idle
// ones to the hidden layer and restarts the action ones. The next beat does not bring the idle
// ones back: rest() does that.
void PlayAnimationWithBpmBuff::OnBpmEvent() {
    if (randShow) {
        for (const auto& idle : particleSystemIdleTypeObjs)
            if (ParticleSystem* p = idle.get()) setLayerTree(p->object(), kHiddenLayer);
        for (const auto& action : particleSystemActionTypeObjs)
            if (ParticleSystem* p = action.get()) {
                p->clear();
                p->play();
            }
    } else {
        for (const auto& action : particleSystemActionTypeObjs)
            if (ParticleSystem* p = action.get()) p->stop();
    }
    randShow = !randShow;
}

void PlayAnimationWithBpmBuff::rest() {
    for (const auto& idle : particleSystemIdleTypeObjs)
        if (ParticleSystem* p = idle.get()) {
            setLayerTree(p->object(), kShownLayer);
            p->clear();
            p->play();
        }
    for (const auto& action : particleSystemActionTypeObjs)
        if (ParticleSystem* p = action.get()) p->stop();
}

void PlayAnimationWithBpmBuff::OnMiss(NotePoint&) {
    rest();
}
void PlayAnimationWithBpmBuff::OnGameOver() {
    rest();
}

}  // namespace qv::game
