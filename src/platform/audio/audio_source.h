#pragma once
// Plays a clip from a scene object: one main voice (play, pause, seek, loop)
// plus any number of overlapping one-shots. Volume, pitch and mute apply to
// both at once. Sound stops when the component is disabled or destroyed, and
// with playOnEnable it starts when enabled.
//
// Time. time() is the main voice's position in the clip as heard now, in
// seconds (timeSamples() in clip frames), derived from the audio clock: smooth
// and steady between frames. While nothing plays it is the position the next
// play() starts from: setTime() before play() picks it, and each play() uses
// it up (the next one starts from 0 unless setTime() is called again).

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace qv {

class AudioSystem;

class AudioSource : public Component {
  public:
    const ClipPtr& clip() const { return clip_; }
    // Changing the clip stops the main voice.
    void setClip(ClipPtr clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // rate factor, 0..3
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);  // silent, but time goes on
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool play) { playOnEnable_ = play; }

    // Starts (or restarts) the clip at the next block of sound.
    void play();
    // Starts it `delaySeconds` after play() would.
    void play(double delaySeconds);
    // Starts it when the audio clock (AudioSystem::time()) reads `audioTime`.
    void playScheduled(double audioTime);
    // Stops the main voice and the one-shots; the position goes back to 0.
    void stop();
    void pause();
    void unpause();
    // True while the main voice plays or waits for its scheduled start; false
    // when paused, stopped or ended.
    bool isPlaying() const;

    double time() const;
    void setTime(double seconds);
    std::int64_t timeSamples() const;
    void setTimeSamples(std::int64_t frames);

    // Plays a clip once over whatever plays, at volume() * volumeScale.
    void playOneShot(ClipPtr clip, float volumeScale = 1.0f);

    // Magnitudes of this source's newest output (its main voice, after volume):
    // n bins (a power of two, 64..8192) from the last 2n frames at the output
    // rate, bin k at k * rate / (2n) Hz, Blackman-Harris window; channel 0
    // left, 1 right, anything else both. The first call starts recording, so
    // it (and any call while nothing plays) gives zeros.
    void getSpectrum(float* out, int n, int channel) const;

    void onCreate() override { created_ = true; }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    AudioSystem* system() const;      // none when the world has no sound yet
    AudioSystem& needSystem() const;  // made on first use
    float gain() const { return mute_ ? 0.0f : volume_; }
    void start(std::int64_t startAt);
    void stopVoices();

    ClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;

    VoiceId voice_;
    std::vector<OneShot> oneShots_;
    double startTime_ = 0;  // seconds; where the next play() begins
    mutable bool keepOutput_ = false;
    bool created_ = false;  // on an object: template fields may be set before
};

}  // namespace qv
