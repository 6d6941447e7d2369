#pragma once
// The run-time values that the start-up driver (MainScript) holds for the
// windows: the first-start flag, the results window being open, and the
// song import's clip, speed and scenery. They live in the running
// GameContext; MainScript offers them under its own name, lower parts of the
// game read them here.

#include "platform/audio/audio_clip.h"

namespace qv::game {

class MainScriptValues {
  public:
    // Set at the first start ever; cleared by the results screen.
    static bool newUser();
    static void setNewUser(bool value);
    // True while the results window is open: lists made then keep more views.
    static bool resultshow();
    static void setResultshow(bool shown);
    // The player's imported clip, from the song import to the level build.
    static ClipPtr& diyAudio();
    static int& SelectSpeed();      // default 30
    static int& SelectedSceneId();  // default -1
};

}  // namespace qv::game
