#pragma once
// Version strings "major.minor.patch[...]".

#include <string_view>

namespace qv::game::BuildUtils {

// True when target's (major, minor, patch) is greater than source's, major
// first. False for equal versions and when either has fewer than three parts;
// a part that is not a whole number logs an error and gives false.
bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion);

}  // namespace qv::game::BuildUtils
