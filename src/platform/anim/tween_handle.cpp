/*
 * Resolves a handle to its tween anew on each call and passes the request on, so no Tween pointer
 * is kept between calls. get() is the gate for reading and changing: it locks the table, looks up
 * the handle, and hides tweens that are killed but not yet swept. Delay, loops and the relative
 * flag are taken only until the tween has started, while the other settings can change mid-run.
 * The sequence calls go through the same gate and then a cast, and leave the placing rules to
 * Sequence.
 */
#include "platform/anim/tween_handle.h"

#include "platform/anim/tween_sequence.h"
#include "platform/anim/tween_table.h"
#include "platform/scene/world.h"

namespace qv {

// The lock ends on return, so the pointer is good only while the Tweens service still holds the
// table and has not swept this tween. Use it at once and don't store it.
Tween* TweenHandle::get() const {
    auto table = table_.lock();
    if (!table) return nullptr;
    Tween* tween = table->get(handle_);
    return tween && !tween->killed() ? tween : nullptr;
}

// Does its own lookup because testing the target needs the table's world. A tween whose target has
// just died reads inactive here, though get() still returns it until it is expired.
bool TweenHandle::isActive() const {
    auto table = table_.lock();
    if (!table) return false;
    Tween* tween = table->get(handle_);
    return tween && !tween->killed() && ownerAlive(tween->target, table->world());
}

bool TweenHandle::isPlaying() const {
    Tween* tween = get();
    // isActive() must come first: when it is true, get() has found the tween, so reading paused
    // can't hit null.
    return isActive() && !tween->paused;
}

void TweenHandle::kill(bool complete) {
    if (Tween* tween = get()) {
        if (tween->nested()) return;  // a placed tween lives and dies with its sequence
        tween->kill(complete);
    }
}

void TweenHandle::pause() {
    if (Tween* tween = get()) tween->paused = true;
}

void TweenHandle::play() {
    if (Tween* tween = get()) tween->paused = false;
}

float TweenHandle::elapsed() const {
    Tween* tween = get();
    return tween ? static_cast<float>(tween->elapsed()) : 0.0f;
}

float TweenHandle::duration() const {
    Tween* tween = get();
    return tween ? tween->duration : 0.0f;
}

int TweenHandle::completedLoops() const {
    Tween* tween = get();
    return tween ? tween->completedLoops() : 0;
}

// Also works after the start, unlike the delay and loop setters. Leaving out the shape puts the
// default one back in place of an earlier custom shape.
TweenHandle& TweenHandle::setEase(Ease curve, EaseShape shape) {
    if (Tween* tween = get()) {
        tween->easing = curve;
        tween->shape = shape;
    }
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    // The position counts the delay, so a change after the start would shift the tween's place
    // within its loops. A negative delay becomes 0.
    if (Tween* tween = get(); tween && !tween->started()) tween->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (Tween* tween = get(); tween && !tween->started()) {
        // Negative counts mean endless and 0 means one run: -5 becomes -1, 0 becomes 1, 3 stays 3.
        tween->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        tween->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::setRelative(bool relative) {
    if (Tween* tween = get(); tween && !tween->started()) tween->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::setUnscaled(bool unscaled) {
    if (Tween* tween = get()) tween->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::setTimeScale(float scale) {
    // Clamped so that step() can't run the tween backwards; 0 holds it in place without setting
    // paused.
    if (Tween* tween = get()) tween->timeScale = scale < 0 ? 0 : scale;
    return *this;
}

TweenHandle& TweenHandle::setId(std::string id) {
    if (Tween* tween = get()) tween->id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::setTarget(CallbackOwner target) {
    if (Tween* tween = get()) tween->target = std::move(target);
    return *this;
}

// The member pointer picks the callback field to fill, so the overloads below share this code.
// Setting a callback replaces the earlier one in that field; they don't add up.
TweenHandle& TweenHandle::setCallback(TweenCallback Tween::*slot, OptionalOwner owner,
                                      std::function<void()> fn) {
    if (Tween* tween = get()) tween->*slot = {std::move(owner), std::move(fn)};
    return *this;
}

// Without an owner the callback counts as alive for good, so whatever fn captures must stay valid
// as long as the tween.
TweenHandle& TweenHandle::onStart(std::function<void()> fn) {
    return setCallback(&Tween::onStart, std::nullopt, std::move(fn));
}
TweenHandle& TweenHandle::onStart(CallbackOwner owner, std::function<void()> fn) {
    return setCallback(&Tween::onStart, std::move(owner), std::move(fn));
}
TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
    return setCallback(&Tween::onUpdate, std::nullopt, std::move(fn));
}
TweenHandle& TweenHandle::onUpdate(CallbackOwner owner, std::function<void()> fn) {
    return setCallback(&Tween::onUpdate, std::move(owner), std::move(fn));
}
TweenHandle& TweenHandle::onLoop(std::function<void()> fn) {
    return setCallback(&Tween::onLoop, std::nullopt, std::move(fn));
}
TweenHandle& TweenHandle::onLoop(CallbackOwner owner, std::function<void()> fn) {
    return setCallback(&Tween::onLoop, std::move(owner), std::move(fn));
}
TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    return setCallback(&Tween::onComplete, std::nullopt, std::move(fn));
}
TweenHandle& TweenHandle::onComplete(CallbackOwner owner, std::function<void()> fn) {
    return setCallback(&Tween::onComplete, std::move(owner), std::move(fn));
}
TweenHandle& TweenHandle::onKill(std::function<void()> fn) {
    return setCallback(&Tween::onKill, std::nullopt, std::move(fn));
}
TweenHandle& TweenHandle::onKill(CallbackOwner owner, std::function<void()> fn) {
    return setCallback(&Tween::onKill, std::move(owner), std::move(fn));
}

namespace {
// Gives null both for a null tween and for one that isn't a Sequence, so the calls below need a
// single test.
Sequence* asSequence(Tween* tween) {
    return dynamic_cast<Sequence*>(tween);
}
}  // namespace

// Only the bare handle is passed on, and the sequence looks it up in its own table, so both must
// come from the same Tweens service. A refused tween is left as it was.
SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    if (Sequence* s = asSequence(get())) s->append(tween.handle());
    return *this;
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    if (Sequence* s = asSequence(get())) s->join(tween.handle());
    return *this;
}

SequenceHandle& SequenceHandle::insert(float at, const TweenHandle& tween) {
    if (Sequence* s = asSequence(get())) s->insert(at, tween.handle());
    return *this;
}

SequenceHandle& SequenceHandle::appendInterval(float seconds) {
    if (Sequence* s = asSequence(get())) s->appendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::prependInterval(float seconds) {
    if (Sequence* s = asSequence(get())) s->prependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(std::function<void()> fn) {
    if (Sequence* s = asSequence(get())) s->appendCallback({std::nullopt, std::move(fn)});
    return *this;
}

SequenceHandle& SequenceHandle::appendCallback(CallbackOwner owner, std::function<void()> fn) {
    if (Sequence* s = asSequence(get())) s->appendCallback({std::move(owner), std::move(fn)});
    return *this;
}

SequenceHandle& SequenceHandle::insertCallback(float at, std::function<void()> fn) {
    if (Sequence* s = asSequence(get())) s->insertCallback(at, {std::nullopt, std::move(fn)});
    return *this;
}

SequenceHandle& SequenceHandle::insertCallback(float at, CallbackOwner owner,
                                               std::function<void()> fn) {
    if (Sequence* s = asSequence(get())) s->insertCallback(at, {std::move(owner), std::move(fn)});
    return *this;
}

// Covers what has been placed so far. A later change to a placed tween's delay or loops shows up
// only when the timeline is measured again, at the next addition or at the start.
float SequenceHandle::timelineLength() const {
    Sequence* s = asSequence(get());
    return s ? static_cast<float>(s->timelineLength()) : 0.0f;
}

}  // namespace qv
