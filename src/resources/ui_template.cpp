#include "resources/ui_template.h"

#include <string>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/scene/template_library.h"
#include "resources/package_template.h"

namespace qv::game {

std::shared_ptr<const Template> loadUiTemplate(std::string_view name, std::source_location where) {
    if (name.empty()) return nullptr;
    TemplateLibrary& templates = GameContext::current().templates();
    std::string exact = "ui/" + std::string(name);
    if (templates.exists(exact)) {
        auto loaded = templates.load(exact);
        if (loaded) return *loaded;
        GameLog::Error("{0}", loaded.error().text());
        return nullptr;
    }
    return loadPackageTemplate("ui/", name, where);
}

}  // namespace qv::game
