#pragma once
// The names that the game's code looks up in the content while it runs: the
// child objects of windows and items, the templates a level loads for its
// scene (decorations, road units, the fever dressing, the note decorations)
// and the templates code loads by a literal path, the scene objects that the
// level and the scene buffs look for (the decorations are the scenery
// table's, checked with it), and the registered components, each of
// which some template or scene must use.

#include <vector>

#include "contentcheck/content_files.h"
#include "contentcheck/content_tables.h"
#include "contentcheck/findings.h"
#include "contentcheck/name_uses.h"
#include "contentcheck/template_checks.h"

namespace qv::contentcheck {

// Child names, code templates and what each scene of the scene table needs.
void checkLookups(const ContentTables& tables, const TemplateIndex& templates,
                  const NameUses& codeUses, Findings& findings);

// Every registered component is named by some template, or is on the game's
// list of components made by code alone (which names its reason); a listed
// one that a template names after all is a finding too.
void checkComponentUse(const TemplateIndex& templates, Findings& findings);

}  // namespace qv::contentcheck
