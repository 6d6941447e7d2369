#pragma once
// A call wired in a template: an object, a component type on it and one of
// that type's named actions, with an optional text argument, e.g.
//   <Button onClickTarget="../Burst" onClick="ParticleSystem.play"/>
//   <Button onClickTarget="../Label" onClick="Text.setText:Tapped"/>

#include <string>
#include <string_view>

#include "platform/scene/object_id.h"

namespace qv {

class World;

struct PersistentCall {
    ObjectId target;
    std::string call;  // "Type.action" or "Type.action:argument"

    bool empty() const { return call.empty(); }
    // Runs the action. False (and a warning naming the call) when the target,
    // the component or the action is not there.
    bool invoke(World& world) const;
};

}  // namespace qv
