#pragma once

#include <string_view>
#include <vector>

namespace qv {

// Makes every component known to templates by name: the platform's and the
// game's. Idempotent.
void registerAllComponents();

// A registered component that no template or scene of the content names,
// with the reason it is registered all the same.
struct CodeOnlyComponent {
    std::string_view name;
    std::string_view reason;
};
// The one list of them; the content check holds every other registered
// component to being used by some template or scene.
const std::vector<CodeOnlyComponent>& codeOnlyComponents();

}  // namespace qv
