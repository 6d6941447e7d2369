#pragma once

#include <filesystem>

namespace qv {

// The folder of templates, tables and sounds the game reads: "content" next
// to the executable (a build tree or a portable copy), else the installed
// share folder, else the source tree the executable was built from.
std::filesystem::path findContentRoot();

}  // namespace qv
