#pragma once
// Makes the UI components known to templates by name, with their fields.
// Called once at start-up (calling again is harmless).

namespace qv {

void registerCanvasComponents();

}  // namespace qv
