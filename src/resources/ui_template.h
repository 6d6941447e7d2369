#pragma once
// The package's UI templates: windows, items and effects live under "ui/"
// in the app package ("ShopWnd" is ui/ShopWnd.xml), their names matched
// ignoring case.

#include <memory>
#include <source_location>
#include <string_view>

namespace qv {
class Template;
}  // namespace qv

namespace qv::game {

// None when there is no such template (a warning names it and the caller,
// once); one that cannot be read logs its file, line and error and gives
// none as well.
std::shared_ptr<const Template> loadUiTemplate(
    std::string_view name, std::source_location where = std::source_location::current());
// The same, naming `asker` ("the UIFps item under 'UIRoot/Guide'") when the
// template holds a component that the game never registered.
std::shared_ptr<const Template> loadUiTemplateFor(std::string_view name, std::string_view asker);

}  // namespace qv::game
