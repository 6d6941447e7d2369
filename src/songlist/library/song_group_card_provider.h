#pragma once

namespace qv::game {

// Registers the library's song-group card (UISongGroup) as what the UI
// root's card pool makes (SongGroupCardMaker); the game's start-up calls this
// once.
void ProvideSongGroupCards();

}  // namespace qv::game
