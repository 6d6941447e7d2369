#pragma once
// The decoration table: every scene of the scene table has exactly one row,
// every row is a scene's, its numbers are in range and every template it
// names is in the package under "SceneObject/".

#include "contentcheck/content_tables.h"
#include "contentcheck/findings.h"
#include "contentcheck/template_checks.h"

namespace qv::contentcheck {

void checkScenery(const ContentTables& tables, const TemplateIndex& templates, Findings& findings);

}  // namespace qv::contentcheck
