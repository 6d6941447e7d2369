#pragma once

namespace qv::game {

// The item icon, which templates name.
void registerIconComponents();

}  // namespace qv::game
