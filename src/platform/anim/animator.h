#pragma once
// Plays an AnimatorController on an object tree: parameters, a state machine
// per layer with cross-fades, and clip poses applied to the children the
// clips name. Animators step once a frame after the components' own steps
// (through the Animators service), with the game's scaled time unless set
// unscaled, so a trigger set in a component's step is taken the same frame.
//
// Triggers latch: a set trigger stays set until a transition that tests it
// fires, or it is reset. Any-state transitions are tried first, also while a
// cross-fade runs (and interrupt it); the current state's own transitions
// wait for the fade to finish. At most one transition starts per layer and
// frame.
//
// During a cross-fade currentState() is still the state faded out of and
// nextState() the state faded into; the destination's enter callbacks and
// sub-machine enter and leave callbacks fire when the fade starts, the
// source's leave callback when it ends. A sub-machine leave is "natural" when
// it happens through an exit transition; a machine enter is natural when the
// transition named the machine (entering through its default state).
//
// Channels animating an object that only one side of a fade animates blend
// against the value the object had when the animator bound it (its rest pose).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/animator_controller.h"
#include "platform/anim/property_bindings.h"
#include "platform/scene/component.h"
#include "platform/scene/lifetime.h"

namespace qv {

struct AnimatorStateInfo {
    bool valid = false;
    std::string_view name;
    std::uint32_t nameHash = 0;
    std::string_view machine;  // innermost sub-machine, "" at the layer's root
    int layer = 0;
    float normalizedTime = 0;  // counts on past 1: 2.5 is half-way through the third pass
    float length = 0;          // seconds of one pass of its clip at speed 1
    float speed = 1;           // state speed times parameter and animator speed
    bool loop = false;

    bool is(std::string_view stateName) const { return valid && name == stateName; }
};

struct MachineEvent {
    std::string_view machine;
    int layer = 0;
    // Leave: through an exit transition (not cut short by another transition or
    // by play/crossFade). Enter: through the machine's default state.
    bool natural = false;
};

class Animator : public Component {
  public:
    // Template fields.
    std::string controllerPath;  // loaded through the world's AnimationLibrary when created
    bool unscaledTime = false;

    Animator();
    ~Animator() override;

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Parameters. Unknown names are ignored (and read as 0/false).
    void setTrigger(std::string_view name) { setValue(find(name), 1, ParameterType::Trigger); }
    void setTrigger(std::uint32_t hash) { setValue(find(hash), 1, ParameterType::Trigger); }
    void resetTrigger(std::string_view name) { setValue(find(name), 0, ParameterType::Trigger); }
    void resetTrigger(std::uint32_t hash) { setValue(find(hash), 0, ParameterType::Trigger); }
    void setBool(std::string_view name, bool v) {
        setValue(find(name), v ? 1.0f : 0.0f, ParameterType::Bool);
    }
    void setInteger(std::string_view name, int v) {
        setValue(find(name), static_cast<float>(v), ParameterType::Int);
    }
    void setInteger(std::uint32_t hash, int v) {
        setValue(find(hash), static_cast<float>(v), ParameterType::Int);
    }
    void setFloat(std::string_view name, float v) { setValue(find(name), v, ParameterType::Float); }
    bool getBool(std::string_view name) const { return value(find(name)) != 0; }
    // Triggers read true while set.
    bool isTriggerSet(std::string_view name) const { return value(find(name)) != 0; }
    int getInteger(std::string_view name) const;
    int getInteger(std::uint32_t hash) const;
    float getFloat(std::string_view name) const { return value(find(name)); }
    bool hasParameter(std::string_view name) const { return find(name) >= 0; }

    // Playback.
    int layerCount() const;
    AnimatorStateInfo currentState(int layer = 0) const;
    AnimatorStateInfo nextState(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    // 0..1 through the running cross-fade (0 when none).
    float transitionProgress(int layer = 0) const;
    bool hasState(int layer, std::string_view name) const;
    bool hasState(int layer, std::uint32_t hash) const;
    // Jumps to a state (or into a sub-machine) at once, at a normalized time.
    void play(std::string_view state, float normalizedTime = 0, int layer = 0);
    void play(std::uint32_t stateHash, float normalizedTime = 0, int layer = 0);
    // Fades from what plays now to a state over `seconds`, starting `offsetSeconds` into it.
    void crossFade(std::string_view state, float seconds, float offsetSeconds = 0, int layer = 0);
    void crossFade(std::uint32_t stateHash, float seconds, float offsetSeconds = 0, int layer = 0);
    // Runs the animator `seconds` (times its speed) now; the frame step calls this.
    void update(float seconds);
    // Finds the animated children again (after the tree changed) and takes their rest pose.
    void rebind();

    // Callbacks, each bound to an owner and dropped once the owner is gone.
    // An empty name listens to every state (or machine).
    using StateCallback = std::function<void(const AnimatorStateInfo&)>;
    using MachineCallback = std::function<void(const MachineEvent&)>;
    using EventCallback = std::function<void(const AnimationEvent&)>;
    void onStateEnter(std::string_view state, CallbackOwner owner, StateCallback fn);
    void onStateLeave(std::string_view state, CallbackOwner owner, StateCallback fn);
    void onMachineEnter(std::string_view machine, CallbackOwner owner, MachineCallback fn);
    void onMachineLeave(std::string_view machine, CallbackOwner owner, MachineCallback fn);
    void onEvent(CallbackOwner owner, EventCallback fn);
    void removeCallbacks(const CallbackOwner& owner);

    // Component.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;

  private:
    enum class BindKind : std::uint8_t { Position, Rotation, Scale, Active, Float };
    struct Binding {
        ObjectId object;
        BindKind kind = BindKind::Position;
        const FloatProperty* property = nullptr;
        glm::vec4 rest{0};
    };
    struct Pose {
        std::vector<glm::vec4> values;
        std::vector<std::uint8_t> written;
        void reset(std::size_t n);
    };
    struct Playhead {
        int state = -1;
        float time = 0;     // seconds into the clip, growing past its length
        bool fresh = true;  // not advanced since it started (events at its start time are due)
    };
    struct LayerRun {
        bool started = false;
        Playhead current;
        Playhead next;
        bool fading = false;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        bool frozenSource = false;  // fading out of a snapshot of an interrupted fade
        Pose frozen;
        Pose pose;
        Pose scratch;
    };
    template <class F>
    struct Listener {
        std::uint32_t hash = 0;  // 0: every state or machine
        CallbackOwner owner;
        F fn;
    };

    int find(std::string_view name) const;
    int find(std::uint32_t hash) const;
    float value(int parameter) const;
    void setValue(int parameter, float v, ParameterType expected);

    void ensureBound();
    int bindingFor(const AnimationChannel& channel, std::unordered_map<std::string, int>& index);
    void startLayer(int layer);
    void advance(int layer, Playhead& head, float seconds);
    void fireEvents(const AnimatorState& state, float from, float to, bool inclusive);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitTimeReached(const AnimatorTransition& t, const AnimatorState& state, float prevTime,
                         float time) const;
    void tryTransitions(int layer, float prevTime);
    void takeTransition(int layer, const AnimatorTransition& t, int sourceState);
    // Fires the sub-machine leave and enter callbacks of a move from state
    // `from` to state `dest` or into machine `destMachine` (left and entered
    // again when already inside), and returns the state to play.
    int enterTarget(int layer, int from, int dest, int destMachine, bool naturalLeave,
                    bool naturalEnter);
    void machineEvents(int layer, const std::vector<int>& from, const std::vector<int>& to,
                       std::size_t keep, bool naturalLeave, bool naturalEnter);
    int pickEntry(int layer, int machine);
    // Starts a cross-fade (or a cut, for 0 seconds) to a state or machine.
    void begin(int layer, int dest, int destMachine, float seconds, float offsetNormalized,
               bool naturalLeave, bool naturalEnter);
    void finishFade(int layer);
    void jump(int layer, int dest, int destMachine, float normalizedTime);
    void sample(int layer, const Playhead& head, Pose& out) const;
    void blend(Pose& a, const Pose& b, float weight) const;
    glm::vec4 mix(BindKind kind, const glm::vec4& a, glm::vec4 b, float weight) const;
    void evaluate();
    void apply();
    AnimatorStateInfo info(int layer, const Playhead& head) const;
    float stateSpeed(const AnimatorState& state) const;
    void notifyState(bool enter, int layer, const Playhead& head);
    void notifyMachine(bool enter, int layer, int machine, bool natural);
    void resolve(int layer, std::string_view name, int& state, int& machine) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;
    std::vector<Binding> bindings_;
    std::unordered_map<const AnimationClip*, std::vector<int>> clipBindings_;
    Pose final_;
    bool bound_ = false;
    float speed_ = 1;

    std::vector<Listener<StateCallback>> stateEnter_, stateLeave_;
    std::vector<Listener<MachineCallback>> machineEnter_, machineLeave_;
    std::vector<Listener<EventCallback>> events_;
};

}  // namespace qv
