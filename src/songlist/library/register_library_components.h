#pragma once
// The song library's components that templates name.

namespace qv::game {

void registerLibraryComponents();

}  // namespace qv::game
