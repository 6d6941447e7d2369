#pragma once
// Calls wired in a template: an object (a path from the wiring object), a
// component type on it and one of that type's named actions, with an optional
// text argument. A list separates calls with ';':
//   <Button onClick="../../Burst#ParticleSystem.emit:40; ../Status#Text.setText:Sparkles!"/>
// A call without "path#" acts on the wiring object itself.

#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Object;

struct PersistentCall {
    std::string path;  // "../Label", "Panel/Title"; empty: the wiring object
    std::string call;  // "Type.action" or "Type.action:argument"

    // Runs the action. False (and a warning naming the call) when the target,
    // the component or the action is not there.
    bool invoke(Object& from) const;
};

// Parses "path#Type.action:arg; ..." (false on an empty or malformed entry).
bool parseCalls(std::string_view text, std::vector<PersistentCall>& out);
void invokeAll(const std::vector<PersistentCall>& calls, Object& from);

}  // namespace qv
