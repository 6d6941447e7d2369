#pragma once

namespace qv::game {

// Makes the tuning panel's opener known to templates.
void registerConsoleComponents();

}  // namespace qv::game
