#include "platform/scene/persistent_call.h"

#include "platform/base/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"

namespace qv {

bool PersistentCall::invoke(World& world) const {
    if (call.empty()) return false;
    std::string_view text = call;
    std::string_view argument;
    if (auto colon = text.find(':'); colon != std::string_view::npos) {
        argument = text.substr(colon + 1);
        text = text.substr(0, colon);
    }
    auto dot = text.rfind('.');
    Object* object = world.get(target);
    const ComponentType* type =
        dot == std::string_view::npos ? nullptr : ComponentRegistry::find(text.substr(0, dot));
    const ActionInfo* action = type ? type->action(text.substr(dot + 1)) : nullptr;
    Component* component = object && action ? type->findOn(*object) : nullptr;
    if (!component) {
        log::warn("call '{}' has no {}", call,
                  !object   ? "target object"
                  : !action ? "such action"
                            : "component of that type");
        return false;
    }
    action->call(*component, argument);
    return true;
}

}  // namespace qv
