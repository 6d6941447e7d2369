#pragma once

namespace qv::game {

// Makes the scenery's components known to templates. Once at start-up.
void registerSceneryComponents();

}  // namespace qv::game
