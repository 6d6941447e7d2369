#pragma once

namespace qv::game {

// The beat analysis components that templates may name.
void registerAnalysisComponents();

}  // namespace qv::game
