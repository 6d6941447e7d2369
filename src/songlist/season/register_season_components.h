#pragma once

namespace qv::game {

// Makes the seasonal countdown, auto-hide and screen opener known to templates.
void registerSeasonComponents();

}  // namespace qv::game
