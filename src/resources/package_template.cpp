#include "resources/package_template.h"

#include <string>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/scene/template_library.h"
#include "resources/package_lookup.h"

namespace qv::game {

TemplatePtr loadPackageTemplate(std::string_view folder, std::string_view name) {
    if (name.empty()) return nullptr;
    TemplateLibrary& templates = GameContext::current().templates();
    PackageLookup package(templates.root());
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';  // "Effect" and "Effect/" name one folder
    auto file = package.find(path + std::string(name) + ".xml");
    if (!file) return nullptr;
    std::string relative = package.relativeOf(*file);
    relative.erase(relative.size() - 4);  // the library names templates without ".xml"
    auto loaded = templates.load(relative);
    if (!loaded) {
        GameLog::Error("{0}", loaded.error().text());
        return nullptr;
    }
    return *loaded;
}

}  // namespace qv::game
