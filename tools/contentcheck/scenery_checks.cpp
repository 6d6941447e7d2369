/*
 * Compares the decoration table with the scene table in both directions and looks up the templates
 * its rows name. The pass over the decoration rows fills a map from scene name to line, and the
 * later pass over the scenes reads that map to find scenes without a row, so the first pass must
 * be complete by then.
 */
#include "contentcheck/scenery_checks.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "platform/base/text.h"

namespace qv::contentcheck {

void checkScenery(const ContentTables& tables, const TemplateIndex& templates, Findings& findings) {
    const auto& scenery = tables.scenery;
    if (scenery.rows.empty()) return;  // loading the table reported why
    std::map<std::string, int> lineOfName;
    for (std::size_t i = 0; i < scenery.rows.size(); ++i) {
        const game::SceneryData& row = scenery.rows[i];
        const int line = scenery.lines[i];
        // emplace keeps the first row's line, so a third row of the same name is also reported
        // against the first.
        if (!lineOfName.emplace(row.Name, line).second)
            findings.add(scenery.file, line,
                         fmt::format("scene {} has a second row (the first is on line {})",
                                     row.Name, lineOfName[row.Name]));
        if (!tables.scenes.lineOf([&](const auto& s) { return s.Name == row.Name; }))
            findings.add(
                scenery.file, line,
                fmt::format("Name {}: no scene of that name in {}", row.Name, tables.scenes.file));
        for (const game::SceneryData::Problem& p : row.Problems())
            findings.add(scenery.file, line,
                         fmt::format("scene {}, {}: {}", row.Name, p.field, p.reason));
        for (const game::SceneryData::TemplateUse& use : row.TemplateUses()) {
            const std::string path = "SceneObject/" + use.name;
            // The index is keyed by lower-case names, so the path is lowered for the lookup but
            // reported as written. An empty name means no template is wanted.
            if (use.name.empty() || templates.count(toLowerAscii(path))) continue;
            findings.add(
                scenery.file, line,
                fmt::format("scene {}, {}: template '{}' is missing", row.Name, use.field, path),
                "template " + path);
        }
    }
    for (std::size_t i = 0; i < tables.scenes.rows.size(); ++i) {
        const game::SceneData& scene = tables.scenes.rows[i];
        if (!lineOfName.count(scene.Name))
            findings.add(tables.scenes.file, tables.scenes.lines[i],
                         fmt::format("scene {} ({}) has no row in {}: it would run without "
                                     "decoration",
                                     scene.Id, scene.Name, scenery.file));
    }
}

}  // namespace qv::contentcheck
