/*
 * Steps a layered state machine and writes the blended result to the animated objects. update() is
 * the spine: it binds channels to slots, moves the playheads of each layer, completes a due fade
 * and tries transitions, and then evaluate() mixes the layer poses into final_ and apply() writes
 * that to the objects. Poses, bindings_ and the lists in clipBindings_ share one slot numbering,
 * so they have to be rebuilt together. play() and crossFade() change a layer at once, but the
 * objects follow at the next update(). Callbacks run in the middle of these steps and can call
 * back into the animator.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/anim/animation_library.h"
#include "platform/anim/animators.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {
namespace {

glm::vec4 quatToVec(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat vecToQuat(const glm::vec4& v) {
    // The constructor takes w first while the vector keeps it last. Passing the parts straight
    // through would turn the identity (0, 0, 0, 1) into a half turn about z.
    return glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
}

// Passed as machineEvents' keep limit, it leaves the shared part of the two chains bounded by
// their own lengths alone.
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

// A state without a clip counts as one second long, so its normalized time equals its time in
// seconds and the divisions by this length stay defined.
float clipLength(const AnimatorState& state) {
    return state.clip ? state.clip->duration() : 1.0f;
}

}  // namespace

// A zero in written means the slot's value is a placeholder. Readers must test it first, because a
// zero vector is also a valid position.
void Animator::Pose::reset(std::size_t n) {
    values.assign(n, glm::vec4(0));
    written.assign(n, 0);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Restarts everything that depends on the controller: parameters return to their defaults and
// layers to not started. values_ runs parallel to controller_->parameters, so one index serves
// both. Registered callbacks and the speed are kept.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    layers_.clear();
    // Binding is put off until the next update(). Until then bindings_ and clipBindings_ still
    // describe the previous controller.
    bound_ = false;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    layers_.resize(controller_->layers.size());
}

// Parameters.

int Animator::find(std::string_view name) const {
    return controller_ ? controller_->findParameter(name) : -1;
}
int Animator::find(std::uint32_t hash) const {
    return controller_ ? controller_->findParameter(hash) : -1;
}

// The range check is what lets a failed lookup (-1) read as 0, so the getters need no check of
// their own.
float Animator::value(int parameter) const {
    return parameter >= 0 && parameter < static_cast<int>(values_.size())
               ? values_[static_cast<std::size_t>(parameter)]
               : 0.0f;
}

// A type mismatch is only logged; the value is then converted to the parameter's own type. A float
// of 2.6 set on an Int is stored as 3, and on a Bool as 1. Setting a Trigger as a Bool is accepted
// without a message.
void Animator::setValue(int parameter, float v, ParameterType expected) {
    if (parameter < 0 || parameter >= static_cast<int>(values_.size())) return;
    const ParameterType actual = controller_->parameters[static_cast<std::size_t>(parameter)].type;
    if (actual != expected &&
        !(actual == ParameterType::Trigger && expected == ParameterType::Bool))
        log::debug("animator: parameter {} set as another type",
                   controller_->parameters[static_cast<std::size_t>(parameter)].name);
    // Integers live in floats, so they are exact only up to 16,777,216 in size.
    if (actual == ParameterType::Int) v = std::round(v);
    if (actual == ParameterType::Bool || actual == ParameterType::Trigger) v = v != 0 ? 1.0f : 0.0f;
    values_[static_cast<std::size_t>(parameter)] = v;
}

int Animator::getInteger(std::string_view name) const {
    // Rounds to nearest with halves away from zero, so a Float parameter holding 2.5 reads as 3
    // and one holding -2.5 as -3.
    return static_cast<int>(std::lround(value(find(name))));
}
int Animator::getInteger(std::uint32_t hash) const {
    return static_cast<int>(std::lround(value(find(hash))));
}

// Binding.

void Animator::rebind() {
    // Slots are numbered afresh and every pose is cleared, including the snapshot of an
    // interrupted fade. Rest values are read from the objects as they stand now, which includes
    // whatever apply() last wrote. Playheads and parameters carry on.
    bound_ = false;
    ensureBound();
}

// Returns the slot for a channel, making it on first use, or -1 when its object or property can't
// be found. Channels of different clips that drive the same thing must get the same slot, since
// blending pairs values by slot.
int Animator::bindingFor(const AnimationChannel& channel,
                         std::unordered_map<std::string, int>& index) {
    BindKind kind = BindKind::Position;
    switch (channel.target) {
        case ChannelTarget::Position:
            kind = BindKind::Position;
            break;
        case ChannelTarget::Rotation:
        case ChannelTarget::Euler:
            kind = BindKind::Rotation;
            break;
        case ChannelTarget::Scale:
            kind = BindKind::Scale;
            break;
        case ChannelTarget::Active:
            kind = BindKind::Active;
            break;
        case ChannelTarget::Float:
            kind = BindKind::Float;
            break;
    }
    // The key is path, newline, kind digit and, for floats, the property name. A rotation on "arm"
    // gives "arm", a newline and "1"; Euler channels map to the same kind and so share that slot.
    std::string key = channel.path;
    key += '\n';
    key += static_cast<char>('0' + static_cast<int>(kind));
    if (kind == BindKind::Float) key += channel.property;
    if (auto it = index.find(key); it != index.end()) return it->second;

    int slot = -1;
    // An empty path means the animator's own object.
    Object* target = channel.path.empty() ? &object() : object().find(channel.path);
    const FloatProperty* property = nullptr;
    if (!target) {
        log::warn("animator on {}: no child \"{}\"", object().name(), channel.path);
    } else if (kind == BindKind::Float && !(property = PropertyBindings::find(channel.property))) {
        log::warn("animator on {}: no animatable property \"{}\"", object().name(),
                  channel.property);
    } else {
        Binding b;
        // The id is kept rather than the pointer, so apply() can look the object up each time and
        // skip it once it no longer resolves.
        b.object = target->id();
        b.kind = kind;
        b.property = property;
        const Transform& t = target->transform();
        switch (kind) {
            case BindKind::Position:
                b.rest = glm::vec4(t.localPosition(), 0);
                break;
            case BindKind::Rotation:
                b.rest = quatToVec(t.localRotation());
                break;
            case BindKind::Scale:
                b.rest = glm::vec4(t.localScale(), 0);
                break;
            case BindKind::Active:
                b.rest = glm::vec4(target->activeSelf() ? 1.0f : 0.0f);
                break;
            case BindKind::Float: {
                float v = 0;
                property->get(*target, v);
                b.rest = glm::vec4(v);
                break;
            }
        }
        slot = static_cast<int>(bindings_.size());
        bindings_.push_back(b);
    }
    // Failures are remembered as -1 too, so a missing child is logged once per binding pass and
    // not once for each clip that names it.
    index.emplace(std::move(key), slot);
    return slot;
}

// Does its work once per controller or rebind(). All clips are bound before the poses are sized,
// because the slot count is only final after the last one.
void Animator::ensureBound() {
    if (bound_ || !controller_) return;
    bound_ = true;
    bindings_.clear();
    clipBindings_.clear();
    std::unordered_map<std::string, int> index;
    auto bindClip = [&](const AnimationClip* clip) {
        if (!clip || clipBindings_.count(clip)) return;
        std::vector<int> slots;
        // The slot list stays parallel to clip->channels, failed ones included; sample() reads
        // both with one index.
        for (const AnimationChannel& c : clip->channels) slots.push_back(bindingFor(c, index));
        clipBindings_.emplace(clip, std::move(slots));
    };
    for (const auto& c : controller_->clips) bindClip(c.get());
    // States can hold clips that the controller's own list lacks, so these are bound as well.
    // bindClip skips those already done.
    for (const AnimatorLayer& layer : controller_->layers)
        for (const AnimatorState& s : layer.states) bindClip(s.clip.get());
    final_.reset(bindings_.size());
    for (LayerRun& run : layers_) {
        run.pose.reset(bindings_.size());
        run.frozen.reset(bindings_.size());
        run.scratch.reset(bindings_.size());
    }
}

// Playback.

int Animator::layerCount() const {
    // Being 0 without a controller, this makes the layer range checks in the public methods double
    // as the null check for controller_.
    return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

// With speed 1.5 and a parameter at 2 the state runs at 3. A parameter of 0 holds it still, and a
// negative product plays it backwards.
float Animator::stateSpeed(const AnimatorState& state) const {
    return state.speed * (state.speedParameter >= 0 ? value(state.speedParameter) : 1.0f);
}

// The names are views into the controller's data, so a caller that keeps the result longer than
// the controller must copy them.
AnimatorStateInfo Animator::info(int layer, const Playhead& head) const {
    AnimatorStateInfo out;
    if (!controller_ || head.state < 0) return out;
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = L.states[static_cast<std::size_t>(head.state)];
    out.valid = true;
    out.name = s.name;
    out.nameHash = s.hash;
    out.machine = L.machines[static_cast<std::size_t>(s.machine)].name;
    out.layer = layer;
    out.length = clipLength(s);
    out.normalizedTime = head.time / out.length;
    out.speed = stateSpeed(s) * speed_;
    out.loop = s.loop;
    return out;
}

AnimatorStateInfo Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // Before the first update the layer has no playhead yet, so its default state at time 0 is
    // reported. Entry transitions are first tried in startLayer().
    if (!run.started) {
        Playhead start;
        start.state = controller_->layers[static_cast<std::size_t>(layer)].defaultState;
        return info(layer, start);
    }
    return info(layer, run.current);
}

AnimatorStateInfo Animator::nextState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // run.next keeps its old contents after a fade has ended, so it means something only while
    // fading is set.
    return run.fading ? info(layer, run.next) : AnimatorStateInfo{};
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fading;
}

float Animator::transitionProgress(int layer) const {
    if (!isInTransition(layer)) return 0;
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // The division is defined because begin() sets fading only for a duration above 0.
    return std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f);
}

bool Animator::hasState(int layer, std::string_view name) const {
    return layer >= 0 && layer < layerCount() &&
           controller_->layers[static_cast<std::size_t>(layer)].findState(name) >= 0;
}

bool Animator::hasState(int layer, std::uint32_t hash) const {
    return layer >= 0 && layer < layerCount() &&
           controller_->layers[static_cast<std::size_t>(layer)].findState(hash) >= 0;
}

// A state wins over a machine of the same name. For a machine both outputs are set, with state as
// its default; callers then pass -1 as the state so that the machine's entry transitions make the
// choice.
void Animator::resolve(int layer, std::string_view name, int& state, int& machine) const {
    state = -1;
    machine = -1;
    if (layer < 0 || layer >= layerCount()) return;
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    state = L.findState(name);
    if (state >= 0) return;
    machine = L.findMachine(name);
    if (machine >= 0) state = L.machines[static_cast<std::size_t>(machine)].defaultState;
}

void Animator::play(std::string_view name, float normalizedTime, int layer) {
    int state, machine;
    resolve(layer, name, state, machine);
    if (state < 0) {
        if (controller_)
            log::warn("animator on {}: no state \"{}\" on layer {}", object().name(), name, layer);
        return;
    }
    jump(layer, machine >= 0 ? -1 : state, machine, normalizedTime);
}

// Unlike the name version, this looks up states only, and an unknown hash is ignored without a log
// message.
void Animator::play(std::uint32_t stateHash, float normalizedTime, int layer) {
    if (layer < 0 || layer >= layerCount()) return;
    const int state = controller_->layers[static_cast<std::size_t>(layer)].findState(stateHash);
    if (state >= 0) jump(layer, state, -1, normalizedTime);
}

void Animator::crossFade(std::string_view name, float seconds, float offsetSeconds, int layer) {
    int state, machine;
    resolve(layer, name, state, machine);
    if (state < 0) {
        if (controller_)
            log::warn("animator on {}: no state \"{}\" on layer {}", object().name(), name, layer);
        return;
    }
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    // begin() takes the offset as a fraction of the clip. For a state with a 2 second clip, 0.5
    // seconds becomes 0.25 here and is turned back into 0.5 seconds there.
    const float offset = offsetSeconds / clipLength(L.states[static_cast<std::size_t>(state)]);
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // With nothing playing there is no source to fade from, so the state starts at once.
    if (!run.started || run.current.state < 0) {
        jump(layer, machine >= 0 ? -1 : state, machine, offset);
        return;
    }
    begin(layer, machine >= 0 ? -1 : state, machine, seconds, offset, false, machine >= 0);
}

void Animator::crossFade(std::uint32_t stateHash, float seconds, float offsetSeconds, int layer) {
    if (layer < 0 || layer >= layerCount()) return;
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    const int state = L.findState(stateHash);
    if (state >= 0)
        crossFade(std::string_view(L.states[static_cast<std::size_t>(state)].name), seconds,
                  offsetSeconds, layer);
}

void Animator::startLayer(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    run.started = true;
    // Machine 0 is the layer's root. Going in through it, rather than straight to the default
    // state, gives its entry transitions their say.
    const int dest = enterTarget(layer, -1, -1, 0, false, true);
    // The layer counts as started but has no state. Later steps accept state -1, and an any-state
    // transition can still bring the layer to life.
    if (dest < 0) return;
    layers_[static_cast<std::size_t>(layer)].current = {dest, 0, true};
    notifyState(true, layer, layers_[static_cast<std::size_t>(layer)].current);
}

// Both lists run from the root inwards. Going from 0, 1, 2 to 0, 1, 3 shares two entries, so 2 is
// left and 3 entered. With keep at 1, machine 1 is also left and entered again. Machine 0 is never
// reported.
void Animator::machineEvents(int layer, const std::vector<int>& from, const std::vector<int>& to,
                             std::size_t keep, bool naturalLeave, bool naturalEnter) {
    std::size_t common = 0;
    while (common < keep && common < from.size() && common < to.size() &&
           from[common] == to[common])
        ++common;
    // Leaves from the innermost machine outwards, and only the innermost one can be natural. The
    // index drops inside the test, which keeps the unsigned counter from wrapping at 0.
    for (std::size_t i = from.size(); i-- > common;)
        if (from[i] != 0)
            notifyMachine(false, layer, from[i], naturalLeave && i + 1 == from.size());
    for (std::size_t i = common; i < to.size(); ++i)
        if (to[i] != 0) notifyMachine(true, layer, to[i], naturalEnter);
}

// The first entry transition in list order whose conditions hold decides, and following it uses up
// the triggers it tested. If none leads anywhere, the machine's default state is taken.
int Animator::pickEntry(int layer, int machine) {
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    const AnimatorMachine& m = L.machines[static_cast<std::size_t>(machine)];
    for (const AnimatorTransition& t : m.entries) {
        if (!conditionsHold(t)) continue;
        // Indexing needs no check here, because conditionsHold() has already turned down any
        // condition with a negative parameter.
        for (const TransitionCondition& c : t.conditions)
            if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
                ParameterType::Trigger)
                values_[static_cast<std::size_t>(c.parameter)] = 0;
        // An entry that names its own machine is not followed, as that would recurse without end.
        if (t.destinationMachine >= 0 && t.destinationMachine != machine)
            return pickEntry(layer, t.destinationMachine);
        if (t.destination >= 0) return t.destination;
    }
    return m.defaultState;
}

int Animator::enterTarget(int layer, int from, int dest, int destMachine, bool naturalLeave,
                          bool naturalEnter) {
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    const std::vector<int> fromChain = L.machineChain(from);
    if (destMachine < 0) {
        // A state that goes to itself crosses no machine border, so nothing is fired.
        if (from != dest)
            machineEvents(layer, fromChain, L.machineChain(dest), kAll, naturalLeave, naturalEnter);
        return dest;
    }
    // Into a machine: leave down to it (and it too, when inside it already), enter
    // it, let it choose, then enter whatever sub-machines hold its choice.
    const std::vector<int> path = L.machinePath(destMachine);
    // Keeping one less than the whole path forces destMachine itself to be left and entered again.
    // From chain 0, 1 into machine 1, keep is 1, so 1 is left and then entered.
    machineEvents(layer, fromChain, path, path.size() - 1, naturalLeave, true);
    // Runs after the enter callbacks, so a parameter set in one of them already counts in this
    // choice.
    const int chosen = pickEntry(layer, destMachine);
    if (chosen < 0) return -1;
    machineEvents(layer, path, L.machineChain(chosen), kAll, false, true);
    return chosen;
}

void Animator::jump(int layer, int dest, int destMachine, float normalizedTime) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const bool wasStarted = run.started;
    run.started = true;
    // During a fade the destination counts as where the layer is, since its machine callbacks
    // fired when the fade began. Using the source would report the wrong machines as left.
    const int from = !wasStarted ? -1 : (run.fading ? run.next.state : run.current.state);
    const Playhead oldCurrent = run.current;
    const Playhead oldNext = run.next;
    const bool wasFading = run.fading;
    const int state = enterTarget(layer, from, dest, destMachine, false, destMachine >= 0);
    // The target offered no state to play, so the layer goes on with what it had.
    if (state < 0) return;
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    LayerRun& now = layers_[static_cast<std::size_t>(layer)];
    now.fading = false;
    now.frozenSource = false;
    // A normalized time of 0.5 in a 2 second clip starts at 1 second. The final true marks the
    // head as fresh, so events exactly at that time fire on the first step.
    now.current = {state, normalizedTime * clipLength(L.states[static_cast<std::size_t>(state)]),
                   true};
    // Told only after the new playhead is in place, from copies taken earlier, so a listener that
    // asks for currentState() sees the new state. A jump out of a fade leaves both of its states.
    if (wasStarted && oldCurrent.state >= 0) notifyState(false, layer, oldCurrent);
    if (wasFading) notifyState(false, layer, oldNext);
    notifyState(true, layer, now.current);
}

void Animator::begin(int layer, int dest, int destMachine, float seconds, float offsetNormalized,
                     bool naturalLeave, bool naturalEnter) {
    const int from = layers_[static_cast<std::size_t>(layer)].fading
                         ? layers_[static_cast<std::size_t>(layer)].next.state
                         : layers_[static_cast<std::size_t>(layer)].current.state;
    const int state = enterTarget(layer, from, dest, destMachine, naturalLeave, naturalEnter);
    if (state < 0) return;
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const Playhead head{
        state, offsetNormalized * clipLength(L.states[static_cast<std::size_t>(state)]), true};

    std::vector<Playhead> leaving;
    if (run.fading) {
        // Interrupted: fade on from a snapshot of what shows now; the old source is done.
        run.frozen = run.pose;
        // The snapshot is the layer's own pose from the last evaluate(), before weighting. While
        // this flag is set evaluate() shows it instead of sampling current. The former
        // destination, now current, still advances and gets its leave callback when the new fade
        // ends.
        run.frozenSource = true;
        leaving.push_back(run.current);
        run.current = run.next;
        run.fading = false;
    }
    // A cut leaves the current state right away. When it also interrupts a fade, both of that
    // fade's states are in leaving, the older source first.
    if (seconds <= 0) {
        leaving.push_back(run.current);
        run.current = head;
        run.frozenSource = false;
    } else {
        run.next = head;
        run.fading = true;
        run.fadeElapsed = 0;
        run.fadeDuration = seconds;
    }
    // Callbacks come last because they may call play() or crossFade(), which need the layer's
    // fields in a consistent state.
    for (const Playhead& old : leaving) notifyState(false, layer, old);
    const LayerRun& after = layers_[static_cast<std::size_t>(layer)];
    notifyState(true, layer, after.fading ? after.next : after.current);
}

// The destination keeps the time it gathered during the fade instead of restarting. No enter
// callback is fired here, as begin() has sent it already.
void Animator::finishFade(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const Playhead old = run.current;
    run.current = run.next;
    run.fading = false;
    run.frozenSource = false;
    if (old.state >= 0) notifyState(false, layer, old);
}

void Animator::advance(int layer, Playhead& head, float seconds) {
    // A zero step returns before fresh is cleared, so events at the start time stay due while the
    // animator is paused.
    if (head.state < 0 || seconds == 0) return;
    const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)]
                                 .states[static_cast<std::size_t>(head.state)];
    const float from = head.time;
    head.time += seconds * stateSpeed(s);
    const bool inclusive = head.fresh;
    head.fresh = false;
    fireEvents(s, from, head.time, inclusive);
}

// Fires the events in the span after from up to and including to, adding from itself when
// inclusive is set. Playing backwards or standing still fires nothing.
void Animator::fireEvents(const AnimatorState& state, float from, float to, bool inclusive) {
    if (!state.clip || state.clip->events.empty() || to <= from || events_.empty()) return;
    const float len = state.clip->duration();
    std::vector<const AnimationEvent*> due;
    auto collect = [&](float lo, float hi, bool withLo) {
        for (const AnimationEvent& e : state.clip->events)
            if ((e.time > lo || (withLo && e.time >= lo)) && e.time <= hi) due.push_back(&e);
    };
    // Time grows past the end of a clip that doesn't loop, so an event at its very end fires once
    // and later steps lie beyond it.
    if (!state.loop) {
        collect(from, to, inclusive);
    } else {
        // Walk the passes this step covers (a long step over a short clip is capped).
        float pass = std::floor(from / len);
        for (int n = 0; n < 16; ++n, pass += 1) {
            const float base = pass * len;
            const float lo = std::max(from - base, 0.0f);
            const float hi = std::min(to - base, len);
            // A step from 0.9 to 1.1 over a looping 1 second clip first collects events after 0.9
            // up to 1.0, then those from 0 to 0.1. Later passes include their start, which is how
            // an event at time 0 fires on each wrap.
            collect(lo, hi, n == 0 ? inclusive : true);
            if (base + len >= to) break;
        }
    }
    if (due.empty()) return;
    // Works on a copy, so a callback may add or remove listeners. One added now is first called
    // for a later step, and the owner is checked before every call because an earlier callback may
    // have ended it.
    auto listeners = events_;
    for (const AnimationEvent* e : due)
        for (auto& l : listeners)
            if (l.owner.alive(world())) l.fn(*e);
}

// All conditions must hold, and an empty list holds. A condition with no known parameter blocks
// its transition for good.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const TransitionCondition& c : t.conditions) {
        if (c.parameter < 0) return false;
        const float v = value(c.parameter);
        const bool isInt = controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
                           ParameterType::Int;
        // Int parameters compare as whole numbers on both sides, so a threshold of 1.6 acts as 2
        // and a value of 2 is not greater than it. Floats are compared exactly.
        const float x = isInt ? std::round(v) : v;
        const float k = isInt ? std::round(c.threshold) : c.threshold;
        bool ok = false;
        switch (c.op) {
            case ConditionOp::IsTrue:
                ok = v != 0;
                break;
            case ConditionOp::IsFalse:
                ok = v == 0;
                break;
            case ConditionOp::Equals:
                ok = x == k;
                break;
            case ConditionOp::NotEquals:
                ok = x != k;
                break;
            case ConditionOp::Greater:
                ok = x > k;
                break;
            case ConditionOp::Less:
                ok = x < k;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Works in passes of the clip, not seconds. For a state that doesn't loop the answer stays true
// once reached, so a transition can wait there for its conditions. For an exit time below 1 in a
// loop it is true only in the step that crosses the point, once per pass.
bool Animator::exitTimeReached(const AnimatorTransition& t, const AnimatorState& state,
                               float prevTime, float time) const {
    const float len = clipLength(state);
    const float prev = prevTime / len;
    const float now = time / len;
    const float e = t.exitTime;
    // Past the exit time once (non-looping states, or exit times of a pass or more)...
    if (!state.loop || e >= 1) return now >= e;
    // ...or, in a loop, when this step crosses the exit point of some pass.
    const float next = std::floor(prev - e) + 1 + e;
    // With exit time 0.75 and a previous time of 2.6 the next crossing is 2.75, so a step to 2.8
    // passes. Starting exactly at 2.75 gives 3.75, which avoids counting it twice. Exit time 0
    // would first match at 1, so the very start is let through separately.
    return now >= next || (prev == 0 && e == 0);
}

void Animator::tryTransitions(int layer, float prevTime) {
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const int on = run.fading ? run.next.state : run.current.state;
    // List order is priority. Without the self check, a transition on a Bool that stays true would
    // restart its destination every frame. For a machine target, being in any state inside it
    // counts as being there.
    for (const AnimatorTransition& t : L.anyState) {
        if (!t.canTransitionToSelf &&
            (t.destinationMachine >= 0 ? L.stateInMachine(on, t.destinationMachine)
                                       : t.destination == on))
            continue;
        if (!conditionsHold(t)) continue;
        takeTransition(layer, t, on);
        return;
    }
    if (run.fading || run.current.state < 0) return;
    const AnimatorState& s = L.states[static_cast<std::size_t>(run.current.state)];
    // prevTime has to belong to the playhead that is current now, since the exit time test
    // measures the step between the two.
    for (const AnimatorTransition& t : s.transitions) {
        if (t.hasExitTime && !exitTimeReached(t, s, prevTime, run.current.time)) continue;
        if (!conditionsHold(t)) continue;
        takeTransition(layer, t, run.current.state);
        return;
    }
}

void Animator::takeTransition(int layer, const AnimatorTransition& t, int sourceState) {
    // Triggers are shared by all layers, so one used here is no longer set for higher layers in
    // the same update. Clearing them before begin() runs callbacks means a trigger set again
    // inside a callback stays latched.
    for (const TransitionCondition& c : t.conditions)
        if (c.parameter >= 0 &&
            controller_->parameters[static_cast<std::size_t>(c.parameter)].type ==
                ParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    const AnimatorLayer& L = controller_->layers[static_cast<std::size_t>(layer)];
    int dest = t.destination;
    int machine = t.destinationMachine;
    bool naturalEnter = machine >= 0;
    if (t.toExit && sourceState >= 0) {
        const AnimatorMachine& m = L.machines[static_cast<std::size_t>(
            L.states[static_cast<std::size_t>(sourceState)].machine)];
        naturalEnter = true;
        // An exit goes to the machine's exitMachine if it has one, else to its exitState, else to
        // the default of the surrounding machine.
        if (m.exitMachine >= 0) {
            dest = -1;
            machine = m.exitMachine;
        } else if (m.exitState >= 0) {
            dest = m.exitState;
            machine = -1;
        } else {
            // To the default of the machine around it (the layer's, from the root).
            dest = m.parent >= 0 ? L.machines[static_cast<std::size_t>(m.parent)].defaultState
                                 : L.defaultState;
            machine = -1;
        }
    }
    // No destination could be found, so the layer stays as it is.
    if (dest < 0 && machine < 0) return;
    // The duration is in seconds but the offset is a fraction of the destination's length.
    begin(layer, dest, machine, t.duration, t.offset, t.toExit, naturalEnter);
}

void Animator::update(float seconds) {
    if (!controller_) return;
    ensureBound();
    const float dt = seconds * speed_;
    for (int l = 0; l < layerCount(); ++l) {
        if (!layers_[static_cast<std::size_t>(l)].started) startLayer(l);
        LayerRun& run = layers_[static_cast<std::size_t>(l)];
        // Both times are saved before advancing, because exit times are judged by what this step
        // crossed.
        const float prevCurrent = run.current.time;
        const float prevNext = run.next.time;
        advance(l, run.current, dt);
        if (run.fading) {
            advance(l, run.next, dt);
            // The absolute value lets a fade progress also when a negative speed plays the clips
            // backwards. At speed 0 the fade stands still with them.
            run.fadeElapsed += std::abs(dt);
        }
        float prev = prevCurrent;
        // Done before transitions are tried, so a state that has just become current can take one
        // of its own in the same update.
        if (run.fading && run.fadeElapsed >= run.fadeDuration) {
            finishFade(l);
            // The current playhead is now the former next one, so its earlier time must replace
            // the one saved for the old source.
            prev = prevNext;
        }
        tryTransitions(l, prev);
    }
    // Waits until every layer has moved, since upper layers are mixed over the results of lower
    // ones and objects should get only the final values.
    evaluate();
    apply();
    // Forget listeners whose owners are gone.
    auto dead = [&](const auto& l) { return !l.owner.alive(world()); };
    // The notifying code checks owners itself, so until this point a dead listener merely takes up
    // space in its list.
    std::erase_if(stateEnter_, dead);
    std::erase_if(stateLeave_, dead);
    std::erase_if(machineEnter_, dead);
    std::erase_if(machineLeave_, dead);
    std::erase_if(events_, dead);
}

// Poses.

void Animator::sample(int layer, const Playhead& head, Pose& out) const {
    // Slots this clip doesn't animate must read as unwritten, otherwise the pose sampled before
    // would leak into this one.
    out.reset(bindings_.size());
    if (head.state < 0) return;
    const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)]
                                 .states[static_cast<std::size_t>(head.state)];
    if (!s.clip) return;
    auto it = clipBindings_.find(s.clip.get());
    if (it == clipBindings_.end()) return;
    const float len = s.clip->duration();
    float t = head.time;
    if (s.loop) {
        // fmod keeps the sign, so playing backwards needs the correction: -0.25 in a 1 second clip
        // becomes 0.75. An exact multiple of the length gives 0, the first frame.
        t = std::fmod(t, len);
        if (t < 0) t += len;
    } else {
        // A clip that doesn't loop holds its last frame, although the playhead keeps counting.
        t = std::clamp(t, 0.0f, len);
    }
    const std::vector<int>& slots = it->second;
    for (std::size_t c = 0; c < s.clip->channels.size(); ++c) {
        const int b = slots[c];
        if (b < 0) continue;
        const AnimationChannel& ch = s.clip->channels[c];
        const bool turn = ch.target == ChannelTarget::Rotation || ch.target == ChannelTarget::Euler;
        out.values[static_cast<std::size_t>(b)] =
            turn ? quatToVec(ch.sampleRotation(t)) : ch.sample(t);
        out.written[static_cast<std::size_t>(b)] = 1;
    }
}

glm::vec4 Animator::mix(BindKind kind, const glm::vec4& a, glm::vec4 b, float w) const {
    switch (kind) {
        case BindKind::Rotation:
            // A quaternion and its negation are the same rotation, but blending towards the one
            // facing away would turn the long way.
            if (glm::dot(a, b) < 0) b = -b;  // the shorter way round
            // The straight blend shortens the quaternion, so it is brought back to length 1.
            // Half-way from no turn to 90 degrees the length is about 0.92, and normalizing gives
            // 45 degrees.
            return glm::normalize(a + (b - a) * w);
        case BindKind::Active:
            // On and off can't be blended, so the value switches half-way. An upper layer weighted
            // below 0.5 therefore never changes it.
            return w >= 0.5f ? b : a;
        default:
            return a + (b - a) * w;
    }
}

// Mixes b into a in place. Slots neither side animates stay unwritten, so lower layers or the
// object's own value show through.
void Animator::blend(Pose& a, const Pose& b, float w) const {
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        if (!a.written[i] && !b.written[i]) continue;
        const Binding& bind = bindings_[i];
        const glm::vec4 va = a.written[i] ? a.values[i] : bind.rest;
        const glm::vec4 vb = b.written[i] ? b.values[i] : bind.rest;
        a.values[i] = mix(bind.kind, va, vb, w);
        a.written[i] = 1;
    }
}

void Animator::evaluate() {
    final_.reset(bindings_.size());
    for (int l = 0; l < layerCount(); ++l) {
        LayerRun& run = layers_[static_cast<std::size_t>(l)];
        // A layer added to the run list but not yet started has no pose to contribute.
        if (!run.started) continue;
        if (run.frozenSource)
            run.pose = run.frozen;
        else
            sample(l, run.current, run.pose);
        if (run.fading) {
            sample(l, run.next, run.scratch);
            blend(run.pose, run.scratch,
                  std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f));
        }
        // Upper layers override what they animate, by their weight.
        const float weight =
            l == 0
                ? 1.0f
                : std::clamp(controller_->layers[static_cast<std::size_t>(l)].weight, 0.0f, 1.0f);
        for (std::size_t i = 0; i < bindings_.size(); ++i) {
            if (!run.pose.written[i]) continue;
            // If no lower layer animated this slot, the rest value stands in. An upper layer at
            // weight 0 thus still marks the slot as written, holding it at rest.
            const glm::vec4 below = final_.written[i] ? final_.values[i] : bindings_[i].rest;
            // With 2 below, 6 in this layer and a weight of 0.25, the result is 3. Layer 0 always
            // counts in full, whatever weight it has.
            final_.values[i] = mix(bindings_[i].kind, below, run.pose.values[i], weight);
            final_.written[i] = 1;
        }
    }
}

void Animator::apply() {
    World& w = world();
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        // Slots no layer wrote are left alone, so the object keeps its last value rather than
        // returning to rest.
        if (!final_.written[i]) continue;
        const Binding& b = bindings_[i];
        Object* o = w.get(b.object);
        if (!o) continue;
        const glm::vec4& v = final_.values[i];
        Transform& t = o->transform();
        switch (b.kind) {
            case BindKind::Position:
                // The setter is called only when the value differs, here and for rotation, scale
                // and active state.
                if (t.localPosition() != glm::vec3(v)) t.setLocalPosition(glm::vec3(v));
                break;
            case BindKind::Rotation: {
                const glm::quat q = vecToQuat(v);
                if (t.localRotation() != q) t.setLocalRotation(q);
                break;
            }
            case BindKind::Scale:
                if (t.localScale() != glm::vec3(v)) t.setLocalScale(glm::vec3(v));
                break;
            case BindKind::Active: {
                const bool on = v.x > 0.5f;
                if (o->activeSelf() != on) o->setActive(on);
                break;
            }
            case BindKind::Float:
                // property can't be null here, because bindingFor() creates no Float slot without
                // one. Unlike the other kinds, it is set on every update.
                b.property->set(*o, v.x);
                break;
        }
    }
}

// Callbacks.

void Animator::notifyState(bool enter, int layer, const Playhead& head) {
    if (head.state < 0) return;
    auto& list = enter ? stateEnter_ : stateLeave_;
    if (list.empty()) return;
    const AnimatorStateInfo i = info(layer, head);
    // The copy keeps the loop valid when a callback changes the list. A listener removed meanwhile
    // is still called this once if its owner is alive. Hash 0 matches every state.
    auto snapshot = list;
    for (auto& l : snapshot)
        if ((l.hash == 0 || l.hash == i.nameHash) && l.owner.alive(world())) l.fn(i);
}

void Animator::notifyMachine(bool enter, int layer, int machine, bool natural) {
    auto& list = enter ? machineEnter_ : machineLeave_;
    if (list.empty()) return;
    const AnimatorMachine& m = controller_->layers[static_cast<std::size_t>(layer)]
                                   .machines[static_cast<std::size_t>(machine)];
    const MachineEvent e{m.name, layer, natural};
    auto snapshot = list;
    for (auto& l : snapshot)
        if ((l.hash == 0 || l.hash == m.hash) && l.owner.alive(world())) l.fn(e);
}

void Animator::onStateEnter(std::string_view state, CallbackOwner owner, StateCallback fn) {
    // The name is hashed once at registration, and an empty one is stored as 0, the value
    // notifyState() takes to mean every state.
    stateEnter_.push_back(
        {state.empty() ? 0u : animatorHash(state), std::move(owner), std::move(fn)});
}
void Animator::onStateLeave(std::string_view state, CallbackOwner owner, StateCallback fn) {
    stateLeave_.push_back(
        {state.empty() ? 0u : animatorHash(state), std::move(owner), std::move(fn)});
}
void Animator::onMachineEnter(std::string_view machine, CallbackOwner owner, MachineCallback fn) {
    machineEnter_.push_back(
        {machine.empty() ? 0u : animatorHash(machine), std::move(owner), std::move(fn)});
}
void Animator::onMachineLeave(std::string_view machine, CallbackOwner owner, MachineCallback fn) {
    machineLeave_.push_back(
        {machine.empty() ? 0u : animatorHash(machine), std::move(owner), std::move(fn)});
}
void Animator::onEvent(CallbackOwner owner, EventCallback fn) {
    // The hash is unused for events; listeners get every event and tell them apart themselves.
    events_.push_back({0, std::move(owner), std::move(fn)});
}

// covers() decides what belongs to the owner, across all five lists. A notification already under
// way works on its own copy and isn't affected.
void Animator::removeCallbacks(const CallbackOwner& owner) {
    auto mine = [&](const auto& l) { return owner.covers(l.owner); };
    std::erase_if(stateEnter_, mine);
    std::erase_if(stateLeave_, mine);
    std::erase_if(machineEnter_, mine);
    std::erase_if(machineLeave_, mine);
    std::erase_if(events_, mine);
}

// Component.

void Animator::onCreate() {
    // A controller set before creation, by setController() or by clone(), takes precedence over
    // the path.
    if (!controller_ && !controllerPath.empty())
        setController(world().service<AnimationLibrary>().controller(controllerPath));
}

void Animator::onEnable() {
    world().service<Animators>().add(*this);
}

void Animator::onDisable() {
    // Looks the service up without insisting on it, so disabling does nothing when there is none.
    if (auto* list = world().findService<Animators>()) list->remove(*this);
}

// The copy shares the controller but none of the running state: parameters start at their
// defaults, layers not started, and callbacks are not carried over. It binds to its own object
// tree at its first update.
std::unique_ptr<Component> Animator::clone() const {
    auto copy = std::make_unique<Animator>();
    copy->controllerPath = controllerPath;
    copy->unscaledTime = unscaledTime;
    copy->speed_ = speed_;
    if (controller_) copy->setController(controller_);
    return copy;
}

}  // namespace qv
