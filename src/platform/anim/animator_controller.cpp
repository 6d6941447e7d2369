/*
 * Finds things in a controller's plain arrays by linear scan: a name or hash goes in, the index of
 * the first match comes out, and -1 means no match. The machine walks start at a state or machine
 * and climb the parent links until a negative index ends them, so those links must not form a
 * cycle. Nothing here changes the data.
 */
#include "platform/anim/animator_controller.h"

#include <algorithm>

namespace qv {

int AnimatorLayer::findState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorLayer::findState(std::uint32_t stateHash) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == stateHash) return static_cast<int>(i);
    return -1;
}

int AnimatorLayer::findMachine(std::string_view machineName) const {
    // Starts at 1 because [0] is the root, whose name is empty; an empty name thus cannot resolve
    // to it.
    for (std::size_t i = 1; i < machines.size(); ++i)
        if (machines[i].name == machineName) return static_cast<int>(i);
    return -1;
}

bool AnimatorLayer::stateInMachine(int state, int machine) const {
    if (state < 0 || state >= static_cast<int>(states.size())) return false;
    // With machine 2 inside root 0, a state of machine 2 visits 2, then 0, then stops at -1, so it
    // lies in both.
    for (int m = states[static_cast<std::size_t>(state)].machine; m >= 0;
         m = machines[static_cast<std::size_t>(m)].parent)
        if (m == machine) return true;
    return false;
}

std::vector<int> AnimatorLayer::machineChain(int state) const {
    std::vector<int> chain;
    if (state < 0 || state >= static_cast<int>(states.size())) return chain;
    for (int m = states[static_cast<std::size_t>(state)].machine; m >= 0;
         m = machines[static_cast<std::size_t>(m)].parent)
        chain.push_back(m);
    // The climb collects innermost first, for example 2, 0; callers expect root first, 0, 2.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::vector<int> AnimatorLayer::machinePath(int machine) const {
    std::vector<int> chain;
    // The range test also covers the starting index, so an unknown machine gives an empty path.
    for (int m = machine; m >= 0 && m < static_cast<int>(machines.size());
         m = machines[static_cast<std::size_t>(m)].parent)
        chain.push_back(m);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

int AnimatorController::findParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(std::uint32_t parameterHash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == parameterHash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimationClip> AnimatorController::findClip(std::string_view clipName) const {
    // Null entries in the list are skipped; the result shares ownership of the clip.
    for (const auto& c : clips)
        if (c && c->name == clipName) return c;
    return nullptr;
}

}  // namespace qv
