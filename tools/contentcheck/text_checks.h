#pragma once
// The localization table: the languages the game offers, a text in every
// language for every key, and the same format places ({0}, {1}...) in every
// language; and every text key that content or code uses is in the table.

#include <vector>

#include "contentcheck/content_files.h"
#include "contentcheck/findings.h"
#include "contentcheck/name_uses.h"

namespace qv::contentcheck {

// The language ids of the table, in column order (the per-language layouts
// name the same languages).
extern const std::vector<const char*> kLanguages;

void checkTexts(const ContentFiles& files, const std::vector<NameUse>& keysUsed,
                Findings& findings);

}  // namespace qv::contentcheck
