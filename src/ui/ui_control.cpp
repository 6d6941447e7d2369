/*
 * Walks an object tree recursively, either to find a part by name or to set the layer of an object
 * and all its descendants.
 */
#include "ui/ui_control.h"

#include "core/missing_lookup.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"
#include "ui/window_style.h"

namespace qv::game {
Object* FindControl(Object* parent, std::string_view name, bool includeInactive) {
    if (!parent || parent->destroyed()) return nullptr;
    // An inactive object ends the search for its whole branch, itself included.
    if (!includeInactive && !parent->activeInHierarchy()) return nullptr;
    if (equalsIgnoreCase(parent->name(), name)) return parent;
    for (Object* child : parent->children())
        if (Object* found = FindControl(child, name, includeInactive)) return found;
    return nullptr;
}

Object* RequireControl(Object* parent, std::string_view name, bool includeInactive,
                       std::string_view asker) {
    if (Object* found = FindControl(parent, name, includeInactive)) return found;
    // If the first search skipped inactive objects, a second one includes them, so a part that is
    // merely switched off gives no warning.
    if (parent && !parent->destroyed() && (includeInactive || !FindControl(parent, name, true)))
        warnMissing(LookupKind::Child, name, asker);
    return nullptr;
}

void ChangeChildrenLayer(Object& object, int layer) {
    object.setLayer(layer);
    for (Object* child : object.children()) ChangeChildrenLayer(*child, layer);
}

void AdoptUiLayer(Object& object) {
    // An object on another layer keeps it, but its children are still visited.
    if (object.layer() == 0) object.setLayer(kUiLayer);
    for (Object* child : object.children()) AdoptUiLayer(*child);
}

}  // namespace qv::game
