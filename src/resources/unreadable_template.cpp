/*
 * Reports a template's read error in one of two ways: an unknown component goes to the
 * missing-piece warnings with a shortened place, anything else to the error log.
 */
#include "resources/unreadable_template.h"

#include <filesystem>
#include <string>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/missing_lookup.h"
#include "platform/scene/template_library.h"

namespace qv::game {
namespace {

// "ui/UIFps.xml:7": the file as the package names it, when it lies inside.
std::string shortPlace(const TemplateError& error) {
    std::filesystem::path file(error.file);
    if (GameContext::exists() && file.is_absolute()) {
        auto inside = file.lexically_relative(GameContext::current().templates().root());
        // The result is empty when no relative form exists and starts with ".." for a file outside
        // the template root; both keep the full path.
        if (!inside.empty() && *inside.begin() != "..") file = inside;
    }
    return file.generic_string() + ":" + std::to_string(error.line);
}

}  // namespace

void reportUnreadableTemplate(const TemplateError& error, std::string_view asker) {
    if (error.unknownComponent.empty()) {
        GameLog::Error("{0}", error.text());
        return;
    }
    warnMissing(LookupKind::Component, error.unknownComponent,
                shortPlace(error) + (asker.empty() ? "" : " for " + std::string(asker)));
}

}  // namespace qv::game
