#pragma once
// Making objects from data: templates (see template.h) and copies of live
// objects.

#include "platform/scene/template.h"

namespace qv {

// Copies a live object and its children under parent (or at the root): names,
// layers, active flags, transforms, and every component that can clone itself
// (Component::clone); others are left out with a warning. Object references
// inside the copy still point where the source's did.
Object* instantiateCopy(const Object& source, Object* parent = nullptr);

}  // namespace qv
