#pragma once

namespace qv {

// Makes every platform component known to templates by name. Idempotent.
void registerAllComponents();

}  // namespace qv
