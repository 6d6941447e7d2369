#pragma once

namespace qv {

// Makes every component known to templates by name: the platform's and the
// game's. Idempotent.
void registerAllComponents();

}  // namespace qv
