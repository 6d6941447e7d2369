/*
 * Makes tweens, steps them, and kills them by target, by id or all at once. The transform calls
 * build a getter and a setter that look the object up by id, and bind the tween's life to that
 * object. step() walks a copy of the stepping order, advances the top-level tweens by their own
 * scaled time, kills the finished ones and sweeps last. A kill leaves the tween in its slot, so
 * pointers to it stay good until a sweep.
 */
#include "platform/anim/tweens.h"

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/anim/tween_sequence.h"
#include "platform/anim/tween_table.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

// Resolves the object on every call: the tween never holds a pointer to it.
struct ObjectRef {
    World* world;
    ObjectId id;
    Object* get() const { return world->get(id); }
};

}  // namespace

// Shared so that handles can hold the table weakly: once the service and its table are gone, their
// lock fails and they read as inactive.
Tweens::Tweens(World& world) : table_(std::make_shared<detail::TweenTable>(world)) {}

Tweens::~Tweens() = default;

World& Tweens::world() const {
    return table_->world();
}

TweenHandle Tweens::add(std::unique_ptr<Tween> tween) {
    return TweenHandle(table_, table_->add(std::move(tween)));
}

// A tween of one transform value of an object, read and written through the
// object's handle so that a destroyed object is simply left alone.
template <class V, class Get, class Set>
TweenHandle Tweens::transformTween(Object& object, V end, float duration, V fallback, Get get,
                                   Set set) {
    // Both lambdas test for a gone object themselves, since setTarget() takes effect only when the
    // tween is next stepped and a completing kill can come before that. The fallback stands in for
    // the start value then.
    ObjectRef ref{&world(), object.id()};
    return to(
               [ref, fallback, get] {
                   Object* o = ref.get();
                   return o ? V(get(o->transform())) : fallback;
               },
               [ref, set](const V& v) {
                   if (Object* o = ref.get()) set(o->transform(), v);
               },
               end, duration)
        .setTarget(object);
}

TweenHandle Tweens::position(Object& object, glm::vec3 end, float duration) {
    return transformTween(
        object, end, duration, glm::vec3(0), [](Transform& t) { return t.position(); },
        [](Transform& t, const glm::vec3& v) { t.setPosition(v); });
}

TweenHandle Tweens::localPosition(Object& object, glm::vec3 end, float duration) {
    return transformTween(
        object, end, duration, glm::vec3(0), [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const glm::vec3& v) { t.setLocalPosition(v); });
}

TweenHandle Tweens::localScale(Object& object, glm::vec3 end, float duration) {
    return transformTween(
        object, end, duration, glm::vec3(1), [](Transform& t) { return t.localScale(); },
        [](Transform& t, const glm::vec3& v) { t.setLocalScale(v); });
}

TweenHandle Tweens::rotation(Object& object, glm::quat end, float duration) {
    // The fallback is the identity rotation; glm takes w first.
    return transformTween(
        object, end, duration, glm::quat(1, 0, 0, 0), [](Transform& t) { return t.rotation(); },
        [](Transform& t, const glm::quat& q) { t.setRotation(q); });
}

TweenHandle Tweens::localRotation(Object& object, glm::quat end, float duration) {
    return transformTween(
        object, end, duration, glm::quat(1, 0, 0, 0),
        [](Transform& t) { return t.localRotation(); },
        [](Transform& t, const glm::quat& q) { t.setLocalRotation(q); });
}

// Works on degrees per axis, so an end of 360 differs from 0, while as quaternions both are the
// same orientation.
TweenHandle Tweens::localEulerAngles(Object& object, glm::vec3 endDegrees, float duration) {
    return transformTween(
        object, endDegrees, duration, glm::vec3(0),
        [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, const glm::vec3& v) { t.setLocalEulerAngles(v); });
}

TweenHandle Tweens::moveBy(Object& object, glm::vec3 localOffset, float duration) {
    // The tween has not started yet, so setRelative() is accepted. From (1, 0, 0), an offset of
    // (0, 2, 0) ends at (1, 2, 0).
    return localPosition(object, localOffset, duration).setRelative();
}

// The offset is added, not multiplied: 0.5 takes a scale of 2 to 2.5.
TweenHandle Tweens::scaleBy(Object& object, glm::vec3 offset, float duration) {
    return localScale(object, offset, duration).setRelative();
}

TweenHandle Tweens::rotateBy(Object& object, glm::vec3 degrees, float duration) {
    // Tweens the angle turned so far (from 0 to `degrees`), applied on top of
    // the rotation read when the tween starts; the getter runs exactly then.
    ObjectRef ref{&world(), object.id()};
    // Shared by both lambdas: the getter stores the starting rotation and the setter builds on it.
    auto start = std::make_shared<glm::quat>(1, 0, 0, 0);
    return to(
               [ref, start] {
                   if (Object* o = ref.get()) *start = o->transform().localRotation();
                   return glm::vec3(0);
               },
               [ref, start](const glm::vec3& turned) {
                   if (Object* o = ref.get())
                       o->transform().setLocalRotation(
                           glm::normalize(*start * glm::quat(glm::radians(turned))));
               },
               degrees, duration)
        .setTarget(object);
}

SequenceHandle Tweens::sequence() {
    // The sequence keeps a plain reference to the table, which works because the table owns the
    // sequence.
    Handle h = table_->add(std::make_unique<Sequence>(world(), *table_));
    return SequenceHandle(table_, h);
}

// Uses a sequence that holds nothing but a callback at its end: with 2 seconds the interval moves
// the end to 2 and the callback lands there. Zero or negative seconds add no interval, so the
// callback sits at 0. The owner guards the callback and, as target, also ends the wait when it
// dies.
TweenHandle Tweens::delayedCall(float seconds, CallbackOwner owner, std::function<void()> fn) {
    SequenceHandle s = sequence();
    s.appendInterval(seconds);
    s.appendCallback(owner, std::move(fn));
    s.setTarget(owner);
    // Returning the base type loses nothing, as SequenceHandle adds no fields.
    return s;
}

int Tweens::kill(const CallbackOwner& target, bool complete) {
    // Matches are collected first because kill() can fire callbacks that add or place tweens and
    // so change the order being walked. Only top-level tweens are searched; placed ones die with
    // their sequence.
    std::vector<Handle> hits;
    for (Handle h : table_->order()) {
        Tween* t = table_->get(h);
        if (t && !t->killed() && t->target && target.covers(*t->target)) hits.push_back(h);
    }
    int count = 0;
    for (Handle h : hits)
        if (Tween* t = table_->get(h); t && !t->killed()) {
            t->kill(complete);
            ++count;
        }
    return count;
}

int Tweens::killById(std::string_view id, bool complete) {
    std::vector<Handle> hits;
    for (Handle h : table_->order())
        if (Tween* t = table_->get(h); t && !t->killed() && t->id == id) hits.push_back(h);
    int count = 0;
    for (Handle h : hits)
        if (Tween* t = table_->get(h); t && !t->killed()) {
            t->kill(complete);
            ++count;
        }
    return count;
}

void Tweens::killAll(bool complete) {
    // Works on a copy, so tweens made by callbacks during the kills are not in it and live on.
    std::vector<Handle> all = table_->order();
    for (Handle h : all)
        if (Tween* t = table_->get(h); t && !t->killed()) t->kill(complete);
}

bool Tweens::isTweening(ObjectId target) const {
    bool found = false;
    table_->forEachLive([&](Handle, const Tween& t) {
        // Paused and delayed tweens count too. Placed tweens don't, so an object driven only from
        // inside a sequence reads as not tweening unless the sequence itself has it as target.
        if (t.target && t.target->object() == target && !t.nested()) found = true;
    });
    return found;
}

// Includes placed and paused tweens: a sequence holding three tweens counts as 4.
std::size_t Tweens::activeCount() const {
    std::size_t n = 0;
    table_->forEachLive([&](Handle, const Tween&) { ++n; });
    return n;
}

void Tweens::step() {
    const GameTime& time = world().time();
    // A snapshot: tweens made by callbacks wait a frame, and placing a tween
    // in a sequence from a callback must not shift the walk.
    snapshot_ = table_->order();
    for (Handle h : snapshot_) {
        Tween* t = table_->get(h);
        // An earlier callback in this walk may have killed the tween or placed it in a sequence;
        // stepping a placed one here would advance it twice.
        if (!t || t->killed() || t->nested()) continue;
        // Tested before advancing, so a tween whose target is gone applies no further value.
        if (!ownerAlive(t->target, world())) {
            t->expire();
            continue;
        }
        if (t->paused) continue;
        // At a frame time of 0.02 s and a timeScale of 2, the tween moves on by 0.04 s.
        const double dt =
            static_cast<double>(t->unscaled ? time.unscaledDeltaTime : time.deltaTime) *
            t->timeScale;
        t->advance(dt);
        // advance() has already fired onComplete, so the kill must not complete again. A callback
        // may also have killed the tween during the advance.
        if (!t->killed() && t->completed()) t->kill(false);
    }
    table_->sweep();
}

// Frees tweens killed after step() in the same frame, which would otherwise stay until the next
// step.
void Tweens::frameEnd() {
    table_->sweep();
}

}  // namespace qv
