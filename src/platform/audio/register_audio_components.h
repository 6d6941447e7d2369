#pragma once
// Makes the audio components known to templates by name: AudioSource (fields
// volume, pitch, loop, mute, playOnEnable; its clip is set in code) and
// AudioListener. Call once at start-up.

namespace qv {

void registerAudioComponents();

}  // namespace qv
