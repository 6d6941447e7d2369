#pragma once
// The whole content check: the tables and what they name, the localization
// table and every text key in use, the templates, sprites and sounds, and
// every chart.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "contentcheck/content_files.h"
#include "contentcheck/findings.h"

namespace qv::contentcheck {

// Named content that is still being made: each entry is "sprite NAME" or
// "template NAME". A missing piece on the list is reported as pending
// instead of failing; an entry whose piece exists (or that nothing names any
// more) is a finding, so the list only ever shrinks.
struct PendingList {
    std::string file;                    // where the list came from, for its findings
    std::map<std::string, int> entries;  // entry -> line of the file

    // Lines of "kind name", "#" comments and blank lines.
    static PendingList parse(const std::string& file, const std::string& text);
};

struct CheckResult {
    Findings findings;
    std::vector<Finding> pending;  // missing, and on the pending list
    bool soundsChecked = false;    // false while no sound effect is built yet
    int templates = 0;             // counts, for the report's last line
    int charts = 0;
};

// `sourceDir` (the game's src folder) adds the keys and sounds its code
// names; empty leaves them out.
CheckResult checkContent(const ContentFiles& files, const std::filesystem::path& sourceDir = {},
                         const PendingList& pending = {});

}  // namespace qv::contentcheck
