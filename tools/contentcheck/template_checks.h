#pragma once
// The templates of the package: each loads as the game loads it (includes,
// components, fields, references), and the text keys, sprites and sounds its
// components name are gathered for the checks that resolve them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contentcheck/content_files.h"
#include "contentcheck/findings.h"
#include "contentcheck/name_uses.h"

namespace qv {
class Template;
}

namespace qv::contentcheck {

// Every template that loads, by its name in lower case ("ui/shopwnd"), as the
// package lookup matches names.
using TemplateIndex = std::map<std::string, std::shared_ptr<const Template>>;

// Loads every template and checks that every template name in `named` (from
// the tables, or code) exists. Returns the names the templates use; the
// templates that load go to `index` when given.
NameUses checkTemplates(const ContentFiles& files, const std::vector<NameUse>& named,
                        Findings& findings, TemplateIndex* index = nullptr);

}  // namespace qv::contentcheck
