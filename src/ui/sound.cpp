/*
 * Passes sound requests to SoundAssetManager for loading and on to SoundManager for playing, which
 * happens inside the preload callback. Delayed effects wait in Timer first, then take the same
 * path. The home music also reads the player's settings and records in the shared state whether it
 * is on.
 */
#include "ui/sound.h"

#include <memory>

#include "core/timer.h"
#include "data/data_manager.h"
#include "data/shared_values.h"
#include "data/song_data_manager.h"
#include "resources/sound_asset_manager.h"
#include "ui/sound_manager.h"

namespace qv::game::GlobalFunc {

void PlaySound(const std::string& soundName, std::function<void()> onPlay) {
    SoundAssetManager::Instance().Preload(
        {soundName}, [soundName, onPlay = std::move(onPlay)](int /*index*/) {
            // A volume of 0 does not mean silence here: SoundManager::PlaySound takes it as the
            // current effect volume.
            SoundManager::Instance().PlaySound(soundName, 0, false);
            if (onPlay) onPlay();
        });
}

void PlaySound(const std::string& soundName, float delay, std::function<void()> onPlay) {
    if (delay <= 0) {
        PlaySound(soundName, std::move(onPlay));
        return;
    }
    Timer& timer = Timer::Instance();
    // The timer itself is the owner, so the delayed sound is not tied to any object of the caller.
    timer.AddTimeEvent(std::make_shared<TimeEvent>(
        CallbackOwner(timer), delay,
        [soundName, onPlay = std::move(onPlay)] { PlaySound(soundName, onPlay); }, 1, 0.0f));
}

void PlayMusic(const std::string& file, bool loop, float startTime) {
    SoundAssetManager::Instance().Preload({file}, [file, loop, startTime](int /*index*/) {
        SoundManager::Instance().PlayMusic(file, loop, startTime);
    });
}

void PlayMusicDIY(const std::string& file, bool loop, float startTime) {
    SoundAssetManager::Instance().PreLoadDIY(
        file, [loop, startTime] { SoundManager::Instance().PlayMusicDIY(loop, startTime); });
}

void StopMusic() {
    SoundManager::Instance().StopMusic();
}

void PlayBackMusic() {
    // The volume is set before the song starts because SoundManager fades new music towards it.
    // With the switch off, the song is still started, at volume 0.
    SoundManager::Instance().SetMusic(DataManager::IsMusicOn() > 0 ? 1.0f : 0.0f);
    const int last = DataManager::LastPlaySongId();
    const SongData* song = SongDataManager::Instance().GetItem(last > 0 ? last : 1001);
    if (song) PlayMusic(song->File, true, 0);
    state().IsPlayBackMusic = true;
}

// Differs from StopMusic by clearing the flag that PlayBackMusic sets.
void StopBackMusic() {
    StopMusic();
    state().IsPlayBackMusic = false;
}

float GetClipTime(const std::string& clipName) {
    ClipPtr clip = SoundAssetManager::Instance().Load(clipName);
    return clip ? static_cast<float>(clip->lengthSeconds()) : 0.0f;
}

}  // namespace qv::game::GlobalFunc
