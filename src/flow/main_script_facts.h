#pragma once

namespace qv::game {

// Registers the start-up's facts of this run (StartUpFacts) for the saved
// state; the game's start-up calls this once.
void ProvideStartUpFacts();
// Registers the start-up driver's render scale and low-end settings
// (RenderQuality) and its mute around full-screen ads (SoundPause); the
// game's start-up calls this once.
void ProvideMainScriptServices();

}  // namespace qv::game
