#pragma once

namespace qv::game {

// Makes the level's development components known to templates. Once at start-up.
void registerDebugComponents();

}  // namespace qv::game
