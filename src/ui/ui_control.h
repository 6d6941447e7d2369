#pragma once
// Finding the children of a window's or an item's template by name.

#include <string_view>

namespace qv {
class Object;
}

namespace qv::game {

// The first object among parent and all its descendants (parent first, then
// depth first in child order) whose name equals `name` ignoring case;
// inactive objects are searched unless includeInactive is false. None for no
// parent or no match.
Object* FindControl(Object* parent, std::string_view name, bool includeInactive = true);
// FindControl for a part that the template must have: when parent has no
// such descendant at all (an inactive one counts as there), a warning names
// it and `asker` (the window or item), once. No parent is no lookup.
Object* RequireControl(Object* parent, std::string_view name, bool includeInactive,
                       std::string_view asker);

// Moves object and everything under it (inactive objects included) to `layer`.
void ChangeChildrenLayer(Object& object, int layer);
// Objects of a fresh UI instance still on the default layer (0) go to the UI layer.
void AdoptUiLayer(Object& object);

}  // namespace qv::game
