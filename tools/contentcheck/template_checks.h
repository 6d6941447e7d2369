#pragma once
// The templates of the package: each loads as the game loads it (includes,
// components, fields, references), and the text keys, sprites and sounds its
// components name are gathered for the checks that resolve them.

#include <vector>

#include "contentcheck/content_files.h"
#include "contentcheck/findings.h"
#include "contentcheck/name_uses.h"

namespace qv::contentcheck {

// Loads every template and checks that every template name in `named` (from
// the tables, or code) exists. Returns the names the templates use.
NameUses checkTemplates(const ContentFiles& files, const std::vector<NameUse>& named,
                        Findings& findings);

}  // namespace qv::contentcheck
