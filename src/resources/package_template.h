#pragma once
// Object templates of the app package by folder and name, the name matched
// ignoring case ("Effect" or "Effect/" with "Hit_Spark" finds
// Effect/hit_spark.xml; an empty folder is the package root).

#include <memory>
#include <source_location>
#include <string_view>

#include "platform/scene/template.h"

namespace qv::game {

using TemplatePtr = std::shared_ptr<const Template>;

// None when the package has no such template (a warning names it and the
// caller, once); a template that exists but cannot be read logs its file,
// line and error and gives none as well.
TemplatePtr loadPackageTemplate(std::string_view folder, std::string_view name,
                                std::source_location where = std::source_location::current());
// The same, naming `asker` instead of the call site.
TemplatePtr loadPackageTemplateFor(std::string_view folder, std::string_view name,
                                   std::string_view asker);
// The same for a template that may be absent: a miss is not logged. `asker`
// names who asked when the template is there but cannot be read.
TemplatePtr findPackageTemplate(std::string_view folder, std::string_view name,
                                std::string_view asker = {});

}  // namespace qv::game
