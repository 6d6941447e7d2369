#pragma once
// The game's facade (GlobalFunc) for sound: effects, the level's music, the
// home music and clip lengths. Each loads what it plays first, then hands it
// to the sound manager.

#include <functional>
#include <string>

namespace qv::game::GlobalFunc {

// Loads the one sound, plays it once at the effect volume, then runs onPlay
// (also when the sound is missing: the loaders log that).
void PlaySound(const std::string& soundName, std::function<void()> onPlay = {});
// The same after delay seconds of game time (at once when delay <= 0).
void PlaySound(const std::string& soundName, float delay, std::function<void()> onPlay);
void PlayMusic(const std::string& file, bool loop = true, float startTime = 0);
void PlayMusicDIY(const std::string& file, bool loop, float startTime);
void StopMusic();
// The home music: the last played song's audio (song 1001 when none), looping
// from 0 s, at volume 1 or 0 by the music switch.
void PlayBackMusic();
void StopBackMusic();
// The clip's length in seconds; 0 when it is missing.
float GetClipTime(const std::string& clipName);

}  // namespace qv::game::GlobalFunc
