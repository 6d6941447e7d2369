#pragma once
// What an Animator plays: parameters, and per layer a state machine of states
// (each playing a clip) joined by transitions, with nested sub-machines. It is
// shared, read-only data once built; every Animator keeps its own parameter
// values and playback. Load one from XML with loadAnimatorController.
//
// Names of states and sub-machines are unique within their layer, so
// transitions name their destination directly. A transition to a sub-machine
// enters its default state; a transition to "exit" leaves the sub-machine of
// its source state for the machine's exit destination (by default the
// default state of the machine around it).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace qv {

// Stable 32-bit hash of a state or parameter name (FNV-1a).
constexpr std::uint32_t animatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

enum class ParameterType : std::uint8_t { Trigger, Bool, Int, Float };

struct AnimatorParameter {
    std::string name;
    std::uint32_t hash = 0;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;  // bools and triggers 0 or 1; ints whole numbers
};

enum class ConditionOp : std::uint8_t { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };

struct TransitionCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionOp op = ConditionOp::IsTrue;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;         // state index in the layer (a machine's default already resolved)
    int destinationMachine = -1;  // the machine named as destination, or -1 for a state
    bool toExit = false;          // leaves the source state's sub-machine
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               // normalized time of the source state
    float duration = 0;               // cross-fade, seconds
    float offset = 0;                 // normalized time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions: may restart the current state
};

struct AnimatorState {
    std::string name;
    std::uint32_t hash = 0;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state of one second
    float speed = 1;
    int speedParameter = -1;  // a float parameter multiplying the speed, or -1
    bool loop = false;
    int machine = 0;                              // index of the machine it belongs to
    std::vector<AnimatorTransition> transitions;  // tried in order
};

struct AnimatorMachine {
    std::string name;  // "" for the layer's root machine
    std::uint32_t hash = 0;
    int parent = -1;        // enclosing machine, -1 for the root
    int defaultState = -1;  // entered when no entry transition holds
    // Tried in order when the machine is entered (conditions only): the first
    // that holds picks the state. Enter callbacks run before, so they may set
    // the parameters that choose.
    std::vector<AnimatorTransition> entries;
    int exitState = -1;    // where an exit transition goes; -1: the parent's default
    int exitMachine = -1;  // set when the exit destination is a machine
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // layers above the first override the ones below by this much
    std::vector<AnimatorState> states;
    std::vector<AnimatorMachine> machines;     // [0] is the root
    std::vector<AnimatorTransition> anyState;  // tried before the current state's own
    int defaultState = -1;

    int findState(std::string_view name) const;
    int findState(std::uint32_t hash) const;
    int findMachine(std::string_view name) const;
    // True when the state lies inside `machine` (at any depth).
    bool stateInMachine(int state, int machine) const;
    // The chain of machines from the root down to the state's own.
    std::vector<int> machineChain(int state) const;
    // The chain from the root down to `machine` itself.
    std::vector<int> machinePath(int machine) const;
};

class AnimatorController {
  public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    int findParameter(std::string_view name) const;
    int findParameter(std::uint32_t hash) const;
    std::shared_ptr<const AnimationClip> findClip(std::string_view name) const;
};

}  // namespace qv
