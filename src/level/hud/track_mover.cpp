/*
 * Flies a pooled particle flyer along a curve to a target and calls a callback when it arrives.
 * Fly spawns and places the flyer and StartMove fixes the end point, once per flight. onStep then
 * turns, moves and resizes it each frame until it is close enough or out of time. Finish hides the
 * trail, gives the flyer back to the pool and runs the callback; onDestroy runs it for a flight
 * that is cut off. The isStart flag marks a flight in progress and keeps the callback to one call
 * per flight.
 */
#include "level/hud/track_mover.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/anim/particle_system.h"
#include "platform/anim/spline.h"
#include "platform/canvas/ui_screen.h"
#include "platform/render/camera.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/world.h"

namespace qv::game {
namespace {

constexpr float kMinPointSize = 0.01f;
constexpr float kFacingSeconds = 0.01f;  // below this turn time the flyer faces its target

float angleBetween(glm::vec3 a, glm::vec3 b) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float c = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

// Spherical interpolation of two unit directions, t clamped to 0..1.
glm::vec3 slerpDirection(glm::vec3 a, glm::vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float theta = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // Nearly equal directions would divide by a sine close to zero below.
    if (theta < 1e-4f) return b;
    const float s = std::sin(theta);
    if (s < 1e-4f) {
        // Opposite directions: turn through any perpendicular.
        glm::vec3 side =
            glm::cross(a, std::abs(a.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
        return glm::normalize(a * std::cos(theta * t) + glm::normalize(side) * std::sin(theta * t));
    }
    // At 90 degrees and t = 0.5 both weights are sin 45 = 0.707, which gives the unit vector
    // halfway between.
    return (std::sin((1 - t) * theta) * a + std::sin(t * theta) * b) / s;
}

void setLayerDeep(Object& o, int layer) {
    o.setLayer(layer);
    for (Object* c : o.children()) setLayerDeep(*c, layer);
}

}  // namespace

// A template may name another object to be moved; otherwise the component moves its own.
Object& TrackMover::mover() const {
    Object* o = world().get(startTransform);
    return o ? *o : object();
}

void TrackMover::onStart() {
    renderer = object().getComponent<ParticleSystem>();
    if (!object().children().empty())
        trail = object().children().front()->getComponentInChildren<ParticleSystem>(true);
}

bool TrackMover::resolveEnd() {
    Object* target = world().get(endTF);
    Camera* flyerCamera = mCamera.get();
    if (!target || !flyerCamera) return false;
    // The target's own camera is looked for from the top of its hierarchy, since its position has
    // to be projected with that camera first.
    Object* root = target;
    while (root->parent()) root = root->parent();
    Camera* uiCamera = root->getComponentInChildren<Camera>(true);
    if (!uiCamera) return false;
    const glm::vec2 size = UiScreen::kReference;
    // The point on the flyer camera's screen where the target shows, at the
    // depth of screenDelta.z: the depth the flyers start at, so a flyer stays
    // the size it was made while it homes in.
    glm::vec3 screen = uiCamera->worldToScreenPoint(target->transform().position(), size);
    screen = {screen.x + screenDelta.x, screen.y + screenDelta.y, screenDelta.z};
    endPos = flyerCamera->screenToWorldPoint(screen, size);
    return true;
}

void TrackMover::StartMove(ObjectId tf, EndType eType) {
    endTF = tf;
    endType = eType;
    currentVelocity = moveVelocity;
    // Set before the end point is known, because Finish does nothing without it and a failed start
    // must still run the callback.
    isStart = true;
    flightTime_ = 0;
    // A flight can begin before the component's own start, so the lookups are made here if needed.
    if (!renderer) onStart();
    if (eType == EndType::UI_TF) {
        if (!resolveEnd()) {
            Finish();
            return;
        }
        startRoutine(*this, trailRoutine());
    } else if (Object* target = world().get(tf)) {
        endPos = target->transform().position();
    } else {
        Finish();
        return;
    }
    const glm::vec3 at = mover().transform().position();
    lastDistance = glm::distance(at, endPos);
    // The last two thirds of the way are for speeding up and shrinking: on a flight of 9 units
    // they begin 6 units from the end.
    changePointSizeDis = lastDistance / 3 * 2;
    const glm::vec3 to = lastDistance > 0 ? (endPos - at) / lastDistance : glm::vec3(0, 0, 1);
    startAngle = angleBetween(glm::normalize(mover().transform().forward()), to);
    setPointSize(kMinPointSize);
}

void TrackMover::setPointSize(float size) {
    pointSize_ = size;
    if (ParticleSystem* ps = renderer.get()) ps->main.startSize = size;
}

void TrackMover::onStep() {
    if (!isStart) return;
    const float dt = time().deltaTime;
    if (dt <= 0) return;
    flightTime_ += dt;
    Transform& t = mover().transform();
    direction = glm::normalize(t.forward());
    glm::vec3 toEnd = endPos - t.position();
    const float toLength = glm::length(toEnd);
    const glm::vec3 to = toLength > 0 ? toEnd / toLength : direction;
    const float angle = angleBetween(direction, to);
    // The seconds the remaining turn takes: 90 degrees at 180 per second is 0.5 s, so a frame of
    // 0.02 s makes 0.04 of the turn.
    rotateTime = rotateVelocity > 0 ? angle / rotateVelocity : 0;
    if (rotateTime > kFacingSeconds) {
        t.setRotation(lookRotation(glm::normalize(slerpDirection(direction, to, dt / rotateTime))));
        // The flyer grows as it turns: with 90 degrees at the start and 30 left, it has two thirds
        // of its growth.
        const float turned = startAngle > 0 ? (startAngle - angle) / startAngle : 1;
        setPointSize(kMinPointSize + (maxSize - kMinPointSize) * std::clamp(turned, 0.0f, 1.0f));
    } else {
        t.setRotation(lookRotation(to));
    }
    // The step still uses the heading from before this frame's turn; the new one counts from the
    // next frame.
    t.setPosition(t.position() + direction * currentVelocity * dt);

    // 0 outside the last two thirds, rising to 1 at the target. With changePointSizeDis 6 and 3
    // units left it is 0.5, halfway back to the smallest size.
    float k = changePointSizeDis > 0 ? (changePointSizeDis - lastDistance) / changePointSizeDis : 1;
    k = std::clamp(k, 0.0f, 1.0f);
    if (k > 0) currentVelocity = std::min(currentVelocity + acceleration * dt, maxVelocity);
    if (rotateTime < kFacingSeconds) setPointSize(maxSize + (kMinPointSize - maxSize) * k);

    const float d = glm::distance(t.position(), endPos);
    currentDistance = d;
    // Getting farther away means the flyer is circling or has overshot; slowing down tightens its
    // curve.
    if (d > lastDistance)
        currentVelocity = std::max(currentVelocity - acceleration * dt, minVelocity);
    lastDistance = d;
    // Within one frame's travel counts as arrived. The time limit ends a flight that keeps
    // missing.
    if (d < currentVelocity * dt || flightTime_ >= kMaxFlightSeconds) Finish();
}

Routine TrackMover::trailRoutine() {
    if (!trail) co_return;
    co_await waitSeconds(kTrailReturnSeconds);
    if (ParticleSystem* ps = trail.get()) {
        setLayerDeep(ps->object(), kShownLayer);
        // The trail is played again only if an earlier Finish cleared it.
        if (trailWasOn_) ps->play(false);
    }
}

void TrackMover::Finish() {
    if (!isStart) return;
    isStart = false;
    if (ParticleSystem* ps = trail.get()) {
        // The trail is hidden and cut so that the next flight of this pooled
        // flyer does not draw a streak from here to its new start.
        setLayerDeep(ps->object(), kHiddenLayer);
        trailWasOn_ = true;
        ps->clear(false);
    }
    // The callback is taken out before the flyer returns to the pool, so that a new flight of the
    // same flyer can set its own without losing this one.
    auto arrive = std::move(destroyEvent);
    destroyEvent = nullptr;
    world().service<ObjectPool>().recycle(object());
    if (arrive) arrive();
}

void TrackMover::onDestroy() {
    // A flight cut short by the level going away still credits its reward.
    if (!isStart) return;
    isStart = false;
    auto arrive = std::move(destroyEvent);
    destroyEvent = nullptr;
    if (arrive) arrive();
}

Object* TrackMover::Fly(const std::shared_ptr<const Template>& prefab, Object* parent,
                        Camera* fromCamera, Camera* flyerCamera, glm::vec3 worldPoint,
                        float startAngle, ObjectId target, std::function<void()> arrive) {
    Object* flyer = nullptr;
    if (prefab && flyerCamera)
        flyer = flyerCamera->world().service<ObjectPool>().spawn(prefab, parent);
    TrackMover* mover = flyer ? flyer->getComponent<TrackMover>() : nullptr;
    // When no flyer can be made, the callback runs at once, so the caller's reward does not depend
    // on the effect.
    if (!mover) {
        if (flyer) flyer->world().service<ObjectPool>().recycle(*flyer);
        if (arrive) arrive();
        return nullptr;
    }
    const glm::vec2 size = UiScreen::kReference;
    glm::vec3 start = worldPoint;
    if (fromCamera) {
        glm::vec3 screen = fromCamera->worldToScreenPoint(worldPoint, size);
        screen.z = 10;
        start = flyerCamera->screenToWorldPoint(screen, size);
    }
    flyer->transform().setPosition(start);
    flyer->transform().setLocalEulerAngles({startAngle, 90, 0});
    mover->mCamera = flyerCamera;
    // The callback must be in place before StartMove, which may finish the flight right away.
    mover->destroyEvent = std::move(arrive);
    mover->StartMove(target, EndType::UI_TF);
    // A flight that ended at once has already gone back to the pool, so the caller gets no pointer
    // to it.
    return mover->flying() ? flyer : nullptr;
}

// Copies the settings alone. Flight state, callback and camera belong to one flight, and the copy
// looks up its own particle systems.
std::unique_ptr<Component> TrackMover::clone() const {
    auto copy = std::make_unique<TrackMover>();
    copy->startTransform = startTransform;
    copy->moveVelocity = moveVelocity;
    copy->maxVelocity = maxVelocity;
    copy->minVelocity = minVelocity;
    copy->acceleration = acceleration;
    copy->rotateVelocity = rotateVelocity;
    copy->screenDelta = screenDelta;
    copy->maxSize = maxSize;
    return copy;
}

}  // namespace qv::game
