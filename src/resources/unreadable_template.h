#pragma once
// A template that is there but cannot be read. A component that the game
// never registered is a missing piece like a missing template: it warns once,
// naming the component, the template's file and line and who asked, and the
// lookup lists it. Any other fault logs the file, line and error.

#include <string_view>

#include "platform/scene/template_error.h"

namespace qv::game {

void reportUnreadableTemplate(const TemplateError& error, std::string_view asker);

}  // namespace qv::game
