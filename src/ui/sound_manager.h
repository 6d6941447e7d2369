#pragma once
// The one place that plays sound: short effects by name on the effect channel
// (the audio source of the object that carries the audio listener), music on
// two looping channels of its own between which it cross-fades, the music
// clock that a level follows, and the music and effect volume settings.
//
// Names resolve through a registry: a name is looked up once, its clip comes
// from the sound asset cache, and it keeps an id from 65536 upward (cues set
// on the manager itself have their positions, 0, 1, ..., as ids; -1 is "no
// sound"). Volumes run 0..1, times are seconds. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/anim/tween_handle.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class SoundManager : public MonoSingleton<SoundManager> {
  public:
    static constexpr int RUNTIME_BASE = 65536;

    // A named set of clips; playing the cue picks one of them at random.
    struct SoundCue {
        std::string Name;
        std::vector<ClipPtr> Sounds{nullptr};
    };
    // A clip the registry entered at run time. Its clip reference may be
    // dropped (UnloadRuntimeClips); Clip() then loads it again by name.
    struct AudioClipInfo {
        std::string Name;
        ClipPtr mClip;
        ClipPtr Clip();
    };

    // The player's imported song clip last played through PlayMusicDIY.
    ClipPtr audioDIY;
    float hitSoundVolume = 0;  // the hit-sound setting, 0 or 1
    bool muteAllSound = false;
    bool muteMusic = false;  // true while the music volume is 0
    bool muteSfx = false;    // true while the effect volume is 0
    float musicVolume = 0.5f;
    float fadeTime = 0.5f;  // seconds of a fade started without a duration
    float soundVolume = 0.5f;
    // Cues of the manager's own object, registered under their names when it
    // is made (set them before it is created).
    std::vector<SoundCue> SoundList;

    // Effects.
    // Plays once on the effect channel; volume 0 means the effect volume.
    // Silent while effects are off, yet the name is still resolved.
    void PlaySound(const std::string& clipname, float volume = 0, bool isNativeAudio = false);
    // The same at exactly `volume`, whatever the settings (the note hit sound).
    void PlaySoundWithOutSetting(const std::string& clipname, float volume,
                                 bool isNativeAudio = false);
    void InitHitSound(const std::string& /*clipName*/) {}
    void SetHitSound(float volume) { hitSoundVolume = volume; }
    // Effect volume (start-up and settings pass 1 or 0).
    void SetSound(float volume);
    float GetSound() const { return soundVolume; }
    // The effect channel: the audio source on the object carrying the audio
    // listener (added when it has none); none without a listener.
    AudioSource* CurrentAudioSource();
    void SetCurrentAudioSource(AudioSource* source) { mSfxAudioSource = source; }
    // Drops every runtime clip reference (each loads again on next use) and
    // forgets the effect channel.
    void UnloadRuntimeClips();

    // Name registry.
    int GetSoundIndex(const std::string& soundName);
    ClipPtr GetAudioClip(int soundIndex);

    // Music.
    void PlayMusic(const std::string& musicClipName, bool loop = true, float startTime = 0);
    void PlayMusic(ClipPtr musicClip, bool loop = true, float startTime = 0);
    // Plays the imported song clip that the sound asset manager holds.
    void PlayMusicDIY(bool loop, float startTime);
    // Stops the music at once, both channels (a cross-fade's old song too).
    void StopMusic();
    void FadeOutMusic();
    void FadeOutMusic(float duration);
    void FadeOutMusic(Ref<AudioSource> musicSource);
    void FadeOutMusic(Ref<AudioSource> musicSource, float duration);
    // Sets the current channel to fromVolume and fades it to the music volume
    // (`toVolume` is not read: the music volume is where a fade-in ends).
    void FadeInMusic(float fromVolume, float duration);
    void FadeInMusic(Ref<AudioSource> musicSource, float fromVolume, float toVolume,
                     float duration);
    // Kills both music fades where they stand.
    void StopFadeOutTweener();
    // Music volume (start-up, settings and the level pass 1 or 0). A fade-in
    // that is running stops: its end would undo the new setting.
    void SetMusic(float volume);
    float GetMusic() const { return musicVolume; }
    // Position of the current song in seconds, on the smooth audio clock.
    float GetMusicTime() const;
    AudioSource* CurrentMusicAudioSource() const { return mCurrentMusicAudioSource.get(); }
    AudioSource* MusicChannelA() const { return mMusicAudioSourceA.get(); }
    AudioSource* MusicChannelB() const { return mMusicAudioSourceB.get(); }
    void ClearCurrentMusicAudioSource();
    // true resumes, false pauses the effect and music channels.
    void PauseAllAudio(bool tag);
    void debugMusic(std::string_view output);

    std::size_t runtimeClipCount() const { return mRuntimeClips.size(); }

    void onCreate() override;
    void onDestroy() override;

  private:
    // A volume fade and the channel it moves (none once it ended).
    struct MusicFade {
        TweenHandle tween;
        Ref<AudioSource> channel;
        float to = 0;  // the volume it ends at
        AudioSource* moving() const { return tween.isActive() ? channel.get() : nullptr; }
        void kill() { tween.kill(); }
    };

    void playMusicWorker(ClipPtr clip, bool loop, float startTime, float volume);
    void DoStartMusic(float startTime);
    void DoMusicPlay(ClipPtr clip, float startTime, float startVolume, float endVolume);
    void DoMusicCrossFade(ClipPtr clip, float startTime, float startVolume, float endVolume);
    MusicFade fadeVolume(AudioSource& channel, float to, float duration);
    AudioSource* otherChannel(const AudioSource* channel) const;
    void playEffect(const std::string& clipname, float volume, bool obeySettings);

    std::vector<AudioClipInfo> mRuntimeClips;
    std::unordered_map<std::string, int> mSoundIndexMap;
    Ref<AudioSource> mSfxAudioSource;
    Ref<AudioSource> mMusicAudioSourceA;
    Ref<AudioSource> mMusicAudioSourceB;
    Ref<AudioSource> mCurrentMusicAudioSource;
    MusicFade mMusicFadeOutTweener;
    MusicFade mMusicFadeInTweener;
};

}  // namespace qv::game
