#pragma once

namespace qv::game {

// Makes the localization components (LocalizationText, LocalizationTextMesh,
// LocalizationFont) known to templates by name. Idempotent.
void registerDataComponents();

}  // namespace qv::game
