#pragma once

namespace qv::game {

// The song import's components, by the names templates use, and the beat
// analysis ones they sit beside. Once is enough; later calls do nothing.
void registerSongImportComponents();

}  // namespace qv::game
