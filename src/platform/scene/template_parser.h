#pragma once
// Reads one template file into its compiled form. Includes are asked of the
// caller (the library, which caches them and catches include cycles). See
// docs/templates.md for the format.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/template.h"
#include "platform/scene/template_error.h"

namespace qv {

struct TemplateSource {
    std::string name;  // "ui/shop"
    std::string file;  // shown in errors
    std::string text;  // the XML
};

// Loads a template named by an include. Errors without a file (a missing
// template, a cycle) are reported at the include element.
using TemplateIncluder =
    std::function<TemplateResult<std::shared_ptr<const Template>>(std::string_view name)>;

TemplateResult<std::shared_ptr<const Template>> parseTemplate(const TemplateSource& source,
                                                              const TemplateIncluder& include);

}  // namespace qv
