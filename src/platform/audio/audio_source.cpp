/*
 * Turns a component's settings into calls on the world's mixer, which does the playing; this side
 * keeps voice ids and the values to start voices with. The volume, pitch and loop setters store
 * their value first and then pass it to running voices, so they also work before the world has
 * sound. Starting a voice goes through needSystem(), which creates the sound system, while the
 * other calls use system() and leave the mixer alone when there is none. startTime_ carries a
 * position from setTime() to the next start().
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/spectrum.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace qv {

// Before onCreate() the component may not be on an object yet, so world() is not asked until
// created_ is set.
AudioSystem* AudioSource::system() const {
    return created_ ? world().findService<AudioSystem>() : nullptr;
}

AudioSystem& AudioSource::needSystem() const {
    return world().service<AudioSystem>();
}

void AudioSource::setClip(ClipPtr clip) {
    // Setting the same clip again leaves the voice playing and keeps a position chosen by
    // setTime().
    if (clip == clip_) return;
    if (AudioSystem* s = system(); s && voice_) s->mixer().stop(voice_);
    voice_ = {};
    clip_ = std::move(clip);
    startTime_ = 0;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem* s = system();
    if (!s) return;
    s->mixer().setGain(voice_, gain());
    // Each one-shot keeps its own scale, so its gain is worked out afresh: volume 0.5 and scale
    // 0.8 give 0.4.
    for (const OneShot& shot : oneShots_) s->mixer().setGain(shot.voice, gain() * shot.scale);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    // volume_ does not change here; the call sends gain() to all voices again, and that is 0 while
    // muted.
    setVolume(volume_);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    AudioSystem* s = system();
    if (!s) return;
    s->mixer().setPitch(voice_, pitch_);
    for (const OneShot& shot : oneShots_) s->mixer().setPitch(shot.voice, pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (AudioSystem* s = system()) s->mixer().setLoop(voice_, loop_);
}

void AudioSource::start(std::int64_t startAt) {
    if (!clip_) return;
    AudioSystem& s = needSystem();
    // voice_ is about to be overwritten, and without its id the old voice could no longer be
    // stopped from here.
    if (voice_) s.mixer().stop(voice_);
    VoiceParams p;
    p.clip = clip_;
    p.gain = gain();
    p.pitch = pitch_;
    p.loop = loop_;
    // Seconds become clip frames, at the clip's own rate and not the output's: 1.5 s of a 44100 Hz
    // clip is frame 66150.
    p.startFrame = std::clamp(startTime_, 0.0, clip_->lengthSeconds()) * clip_->rate();
    p.startAt = startAt;
    p.keepOutput = keepOutput_;
    voice_ = s.mixer().play(p);
    startTime_ = 0;
}

void AudioSource::play() {
    if (!created_ || !isActiveAndEnabled()) return;
    start(-1);
}

void AudioSource::play(double delaySeconds) {
    if (!created_ || !isActiveAndEnabled()) return;
    Mixer& mixer = needSystem().mixer();
    const double delay = std::max(0.0, delaySeconds);
    // Counts from the frames already mixed, in output frames: a delay of 0.5 s at 48000 Hz adds
    // 24000.
    start(mixer.mixedFrames() + std::llround(delay * mixer.outputRate()));
}

void AudioSource::playScheduled(double audioTime) {
    if (!created_ || !isActiveAndEnabled()) return;
    Mixer& mixer = needSystem().mixer();
    // The lower bound of 0 keeps a negative time from becoming the -1 with which play() asks for
    // an immediate start.
    start(std::max<std::int64_t>(0, std::llround(audioTime * mixer.outputRate())));
}

void AudioSource::stopVoices() {
    if (AudioSystem* s = system()) {
        s->mixer().stop(voice_);
        for (const OneShot& shot : oneShots_) s->mixer().stop(shot.voice);
    }
    // Leaves startTime_ alone; stop() is what resets the position.
    voice_ = {};
    oneShots_.clear();
}

void AudioSource::stop() {
    stopVoices();
    startTime_ = 0;
}

void AudioSource::pause() {
    AudioSystem* s = system();
    if (!s) return;
    s->mixer().setPaused(voice_, true);
    for (const OneShot& shot : oneShots_) s->mixer().setPaused(shot.voice, true);
}

void AudioSource::unpause() {
    AudioSystem* s = system();
    if (!s) return;
    s->mixer().setPaused(voice_, false);
    for (const OneShot& shot : oneShots_) s->mixer().setPaused(shot.voice, false);
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = system();
    if (!s || !voice_) return false;
    const VoiceStatus status = s->status(voice_);
    return status.active && !status.paused;
}

double AudioSource::time() const {
    if (!clip_) return 0;
    AudioSystem* s = system();
    if (s && voice_) {
        const VoiceStatus status = s->status(voice_);
        // The voice's position is in clip frames, hence the clip's rate. Once the voice has ended,
        // the result falls back to startTime_.
        if (status.active) return status.position / clip_->rate();
    }
    return startTime_;
}

void AudioSource::setTime(double seconds) {
    if (!clip_) return;
    // Kept even when a voice is running and is moved by the seek below, so the next start() also
    // begins here.
    startTime_ = std::clamp(seconds, 0.0, clip_->lengthSeconds());
    if (AudioSystem* s = system()) s->mixer().seek(voice_, startTime_ * clip_->rate());
}

std::int64_t AudioSource::timeSamples() const {
    if (!clip_) return 0;
    AudioSystem* s = system();
    if (s && voice_) {
        const VoiceStatus status = s->status(voice_);
        if (status.active) return static_cast<std::int64_t>(std::floor(status.position));
    }
    return std::llround(startTime_ * clip_->rate());
}

void AudioSource::setTimeSamples(std::int64_t frames) {
    if (!clip_) return;
    setTime(double(std::clamp<std::int64_t>(frames, 0, clip_->frames())) / clip_->rate());
}

void AudioSource::playOneShot(ClipPtr clip, float volumeScale) {
    if (!clip || !created_ || !isActiveAndEnabled()) return;
    AudioSystem& s = needSystem();
    // Finished one-shots are dropped only when another one starts, which keeps the list from
    // growing with every effect played.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !s.status(shot.voice).active; });
    VoiceParams p;
    p.clip = std::move(clip);
    p.gain = gain() * std::max(0.0f, volumeScale);
    p.pitch = pitch_;
    // A null id means no voice was started, so nothing is stored. The scale is kept for later
    // volume changes.
    if (VoiceId id = s.mixer().play(p)) oneShots_.push_back({id, std::max(0.0f, volumeScale)});
}

void AudioSource::getSpectrum(float* out, int n, int channel) const {
    if (n <= 0) return;
    std::fill(out, out + n, 0.0f);
    if (!isSpectrumSize(n) || n < 64 || n > 8192) {
        log::warn("audio: spectrum size {} is not a power of two in 64..8192", n);
        return;
    }
    AudioSystem* s = system();
    if (!s || !voice_) {
        // With no voice to record yet, the wish is remembered and start() passes it on with the
        // next voice.
        keepOutput_ = true;
        return;
    }
    // Only a voice started before the first request needs telling; later ones get the flag from
    // start().
    if (!keepOutput_) {
        keepOutput_ = true;
        s->mixer().keepOutput(voice_);
    }
    // Reused between calls on the same thread to save allocations. For n = 1024 it holds 2048
    // samples, which give 1024 bins.
    thread_local std::vector<float> samples;
    samples.resize(static_cast<std::size_t>(2 * n));
    // On failure the zeros filled in above remain as the result.
    if (!s->mixer().recentOutput(voice_, samples.data(), 2 * n, channel)) return;
    magnitudeSpectrum(samples.data(), 2 * n, out);
}

void AudioSource::onEnable() {
    if (playOnEnable_ && clip_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

// Copies settings only: voices, start position and created_ keep their defaults, so the copy is
// silent until it is created and played itself.
std::unique_ptr<Component> AudioSource::clone() const {
    auto copy = std::make_unique<AudioSource>();
    copy->clip_ = clip_;
    copy->volume_ = volume_;
    copy->pitch_ = pitch_;
    copy->loop_ = loop_;
    copy->mute_ = mute_;
    copy->playOnEnable_ = playOnEnable_;
    return copy;
}

}  // namespace qv
