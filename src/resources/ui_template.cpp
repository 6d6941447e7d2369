/*
 * Loads a UI template by its exact name under "ui/" if the library has it, and otherwise hands the
 * name to the package lookup.
 */
#include "resources/ui_template.h"

#include <string>

#include "core/game_context.h"
#include "core/missing_lookup.h"
#include "platform/scene/template_library.h"
#include "resources/package_template.h"
#include "resources/unreadable_template.h"

namespace qv::game {

std::shared_ptr<const Template> loadUiTemplate(std::string_view name, std::source_location where) {
    return loadUiTemplateFor(name, askerOf(where));
}

std::shared_ptr<const Template> loadUiTemplateFor(std::string_view name, std::string_view asker) {
    if (name.empty()) return nullptr;
    TemplateLibrary& templates = GameContext::current().templates();
    std::string exact = "ui/" + std::string(name);
    // A template that exists but cannot be read is reported and gives null; the package lookup is
    // not tried for it.
    if (templates.exists(exact)) {
        auto loaded = templates.load(exact);
        if (loaded) return *loaded;
        reportUnreadableTemplate(loaded.error(), asker);
        return nullptr;
    }
    return loadPackageTemplateFor("ui/", name, asker);
}

}  // namespace qv::game
