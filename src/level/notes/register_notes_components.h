#pragma once

namespace qv::game {

// Makes the note object components known to templates.
void registerNotesComponents();

}  // namespace qv::game
