#pragma once

namespace qv::game {

// Makes the lesson's components known to templates. Once at start-up.
void registerTutorialComponents();

}  // namespace qv::game
