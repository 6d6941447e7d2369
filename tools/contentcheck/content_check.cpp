/*
 * Gathers the names that content and code use, runs the checks over them and sorts the faults into
 * failing and pending. Each stage feeds a later one: the tables yield names, the templates add
 * theirs and the code's come last. The checks write to one raw list, which is filtered only at the
 * end.
 */
#include "contentcheck/content_check.h"

#include <set>

#include "contentcheck/asset_checks.h"
#include "contentcheck/chart_checks.h"
#include "contentcheck/code_scan.h"
#include "contentcheck/content_tables.h"
#include "contentcheck/lookup_checks.h"
#include "contentcheck/scenery_checks.h"
#include "contentcheck/table_checks.h"
#include "contentcheck/template_checks.h"
#include "contentcheck/text_checks.h"
#include "platform/base/text.h"

namespace qv::contentcheck {

PendingList PendingList::parse(const std::string& file, const std::string& text) {
    PendingList list;
    list.file = file;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        ++number;
        const std::string line(trim(raw));
        if (line.empty() || line.starts_with("#")) continue;
        // The whole trimmed line is the key, so its inner spacing must match Finding::missing
        // exactly. A repeated entry keeps its first line number.
        list.entries.emplace(line, number);
    }
    return list;
}

CheckResult checkContent(const ContentFiles& files, const std::filesystem::path& sourceDir,
                         const PendingList& pending) {
    Findings raw;
    const ContentTables tables = loadTables(files, raw);
    NameUses uses = checkTables(tables, files, raw);
    TemplateIndex templates;
    uses.append(checkTemplates(files, uses.templates, raw, &templates));
    NameUses code;
    if (!sourceDir.empty()) code = scanCode(sourceDir);
    checkLookups(tables, templates, code, raw);
    checkScenery(tables, templates, raw);
    checkComponentUse(templates, raw);
    // Must come before the text, sprite and sound checks, or names used by code alone would go
    // unchecked.
    uses.append(code);
    checkTexts(files, uses.textKeys, raw);
    checkSprites(files, uses.sprites, raw);
    CheckResult result;
    result.soundsChecked = checkSounds(files, uses.sounds, raw);
    checkCharts(tables, files, raw);
    result.charts = static_cast<int>(files.list("Notes", ".txt").size());

    // A fault inside an included template is met once for every includer.
    std::set<std::string> seen;
    std::set<std::string> stillMissing;
    for (const Finding& f : raw.all()) {
        if (!seen.insert(f.text()).second) continue;
        // Only a finding that carries a missing name can be pending; other faults fail even with a
        // list.
        if (!f.missing.empty() && pending.entries.count(f.missing)) {
            stillMissing.insert(f.missing);
            result.pending.push_back(f);
        } else {
            result.findings.add(f.file, f.line, f.what, f.missing);
        }
    }
    // What is left was met by no finding, so a stale entry itself fails the check.
    for (const auto& [entry, line] : pending.entries)
        if (!stillMissing.count(entry))
            result.findings.add(pending.file, line,
                                "'" + entry + "' is not missing (any more): take it off the list");
    return result;
}

}  // namespace qv::contentcheck
