#pragma once
// Making the package's UI templates (loadUiTemplate, resources/ui_template.h)
// under the UI root.

#include "resources/ui_template.h"

namespace qv {
class Object;
class Template;
}  // namespace qv

namespace qv::game {

// Makes the template's root under parent, placed by its local values, with
// its default-layer objects on the UI layer.
Object* instantiateUi(const Template& prefab, Object* parent);

}  // namespace qv::game
