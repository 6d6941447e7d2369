#pragma once
// Making objects from data: templates (see template.h) and copies of live
// objects.

#include "platform/scene/template.h"

namespace qv {

// Copies a live object and its children under parent (or at the root): names,
// layers, active flags, transforms, and every component that can clone itself
// (Component::clone); others are left out with a warning. Each registered
// reference field of a copied component points at the counterpart of its
// source's target when that target is inside the copied object, else at the
// same target as the source's.
Object* instantiateCopy(const Object& source, Object* parent = nullptr);

}  // namespace qv
