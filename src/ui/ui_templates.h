#pragma once
// The package's UI templates: windows, items and effects live under "ui/"
// in the app package ("ShopWnd" is ui/ShopWnd.xml), their names matched
// ignoring case.

#include <memory>
#include <source_location>
#include <string_view>

namespace qv {
class Object;
class Template;
}  // namespace qv

namespace qv::game {

// None when there is no such template (a warning names it and the caller,
// once); one that cannot be read logs its file, line and error and gives
// none as well.
std::shared_ptr<const Template> loadUiTemplate(
    std::string_view name, std::source_location where = std::source_location::current());
// Makes the template's root under parent, placed by its local values, with
// its default-layer objects on the UI layer.
Object* instantiateUi(const Template& prefab, Object* parent);

}  // namespace qv::game
