/*
 * Finds a template in two steps: the package lookup gives the file's spelling on disk, and the
 * template library loads it by that spelling. loadPackageTemplate and loadPackageTemplateFor both
 * end in findPackageTemplate and add the warning for a missing file.
 */
#include "resources/package_template.h"

#include <string>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/missing_lookup.h"
#include "platform/scene/template_library.h"
#include "resources/package_lookup.h"
#include "resources/unreadable_template.h"

namespace qv::game {
namespace {

// "Effect" and "Effect/" name one folder.
std::string packagePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + std::string(name);
}

}  // namespace

TemplatePtr findPackageTemplate(std::string_view folder, std::string_view name,
                                std::string_view asker) {
    if (name.empty()) return nullptr;
    TemplateLibrary& templates = GameContext::current().templates();
    PackageLookup package(templates.root());
    auto file = package.find(packagePath(folder, name) + ".xml");
    if (!file) return nullptr;
    // Asking for "effect/HIT" may find "Effect/hit.xml", which is loaded as "Effect/hit", so
    // requests in different case reach the library under one name.
    std::string relative = package.relativeOf(*file);
    relative.erase(relative.size() - 4);  // the library names templates without ".xml"
    auto loaded = templates.load(relative);
    if (!loaded) {
        reportUnreadableTemplate(loaded.error(), asker);
        return nullptr;
    }
    return *loaded;
}

TemplatePtr loadPackageTemplate(std::string_view folder, std::string_view name,
                                std::source_location where) {
    // The location was taken at the caller through the default argument; it is handed on as text
    // because taking it again here would name this function.
    return loadPackageTemplateFor(folder, name, askerOf(where));
}

TemplatePtr loadPackageTemplateFor(std::string_view folder, std::string_view name,
                                   std::string_view asker) {
    TemplatePtr found = findPackageTemplate(folder, name, asker);
    // An empty name means no template was wanted, so it gives none without a warning.
    if (found || name.empty()) return found;
    const std::string path = packagePath(folder, name);
    // A template that is there but broken has logged its own error.
    if (!PackageLookup(GameContext::current().templates().root()).find(path + ".xml"))
        warnMissing(LookupKind::Template, path, asker);
    return nullptr;
}

}  // namespace qv::game
