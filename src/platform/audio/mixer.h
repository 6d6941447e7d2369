#pragma once
// Mixes any number of voices into interleaved stereo float output.
//
// Threads. The frame thread plays, changes and stops voices; the audio thread
// calls render(). They share no lock that either can hold for long: the
// frame thread appends commands to a queue under a mutex held only for the
// append, and the audio thread takes the whole queue with try_lock (when the
// frame thread happens to hold it, the commands wait for the next block, and
// a late start still plays in step with its scheduled frame). Each block the
// audio thread publishes every voice's state through a sequence lock that the
// frame thread reads without waiting. Clips stay alive on the frame side until
// the audio thread reports their voice finished; collect() then frees them,
// so the audio thread never frees memory.
//
// Time is counted in output frames since the mixer began ("mixer frames").
// A voice plays its clip from a start frame, begins at a chosen mixer frame
// (exactly at that frame, even inside a block), steps through the clip at
// clip rate / output rate * pitch with linear interpolation, and loops or
// ends at the clip's end. Streamed clips are read from a buffer that the
// decoding worker fills (see StreamBuffer); when it runs dry the voice plays
// silence but keeps time. The master output is soft-limited, so many loud
// voices saturate smoothly instead of wrapping or blowing up.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/recent_output.h"
#include "platform/audio/seq_lock.h"
#include "platform/audio/stream_buffer.h"
#include "platform/base/handle.h"

namespace qv {

class StreamWorker;

using VoiceId = Handle;

struct VoiceParams {
    ClipPtr clip;
    float gain = 1.0f;   // linear
    float pitch = 1.0f;  // playback rate factor; 0 holds the position
    bool loop = false;
    bool paused = false;
    double startFrame = 0.0;    // clip frame to begin at
    std::int64_t startAt = -1;  // mixer frame to begin at; -1: the next block
    bool keepOutput = false;    // record the newest output for recentOutput()
};

struct VoiceStatus {
    bool active = false;   // playing, paused or waiting to start: not stopped or ended
    bool started = false;  // its start frame has come
    bool paused = false;
    double position = 0.0;  // clip frames
};

class Mixer {
  public:
    // streams may be null when no clip is streamed.
    explicit Mixer(int outputRate, StreamWorker* streams = nullptr, int maxVoices = 1024);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int outputRate() const { return outputRate_; }

    // --- Frame thread ---
    // None when the clip is empty or every voice is taken.
    VoiceId play(const VoiceParams& params);
    void stop(VoiceId id);
    void stopAll();
    void setGain(VoiceId id, float gain);
    void setPitch(VoiceId id, float pitch);
    void setLoop(VoiceId id, bool loop);
    void setPaused(VoiceId id, bool paused);
    void seek(VoiceId id, double clipFrame);
    // Starts recording a playing voice's output for recentOutput().
    void keepOutput(VoiceId id);
    void setMasterGain(float gain);
    float masterGain() const { return masterGain_; }

    // State as heard at mixer frame `heardFrame` (see AudioClock); changes
    // made since the last block show at once.
    VoiceStatus status(VoiceId id, double heardFrame) const;
    // The newest `frames` output frames of a voice played with keepOutput,
    // one channel (0, 1, or anything else for both averaged). False when
    // none are kept.
    bool recentOutput(VoiceId id, float* out, int frames, int channel) const;
    // Frees the clips of voices that have ended. Call once per frame.
    void collect();
    int liveVoices() const { return liveCount_; }

    // Mixer frames rendered so far; any thread.
    std::int64_t mixedFrames() const { return mixed_.load(std::memory_order_acquire); }
    // Simulated time: render() waits for the decoding worker instead of
    // playing silence when a stream has not been decoded far enough, so a run
    // sounds the same however fast it goes. Never on a real device.
    void setWaitForStreams(bool wait) { waitForStreams_ = wait; }

    // --- Audio thread ---
    // Mixes `frames` frames into `out` (interleaved stereo; overwritten).
    void render(float* out, int frames);

    struct Command;
    struct Voice;
    struct Published;

  private:
    struct Slot;
    void send(Command command);
    Slot* live(VoiceId id);
    const Slot* live(VoiceId id) const;
    // Numbers a command to a live voice and sends it; the voice's slot, or
    // none when the voice is gone (nothing is sent then).
    Slot* sendTo(VoiceId id, Command command);
    void apply(const Command& command, std::int64_t blockStart);
    void mixVoice(Voice& voice, float* out, int frames, std::int64_t blockStart);
    void publish(Voice& voice);
    void waitForStream(const Voice& voice, int frames);

    const int outputRate_;
    StreamWorker* streams_;
    const int maxVoices_;

    // Frame side.
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> liveSlots_;
    int liveCount_ = 0;
    std::uint64_t sequence_ = 0;
    float masterGain_ = 1.0f;
    std::atomic<bool> waitForStreams_{false};

    std::mutex queueMutex_;
    std::vector<Command> queue_;

    // Audio side.
    std::vector<Command> taken_;
    std::vector<Voice> voices_;
    std::vector<std::uint32_t> active_;
    std::vector<float> scratch_;
    float master_ = 1.0f;
    float masterTarget_ = 1.0f;

    // Audio to frame side.
    std::unique_ptr<SeqLock<Published>[]> published_;
    std::atomic<std::int64_t> mixed_{0};
};

}  // namespace qv
