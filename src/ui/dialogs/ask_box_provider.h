#pragma once

namespace qv::game {

// Registers the message box as the services' AskBox; the game's start-up
// calls this once.
void ProvideAskBox();

}  // namespace qv::game
