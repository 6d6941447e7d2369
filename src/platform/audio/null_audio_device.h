#pragma once
// The silent device: asks for a block every bufferFrames / rate seconds of
// the steady clock and throws it away, so that voices and clocks move as if
// sound were playing.

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/audio_device.h"

namespace qv {

class NullAudioDevice final : public AudioDevice {
  public:
    NullAudioDevice(Render render, int rate = 48000, int bufferFrames = 512);
    ~NullAudioDevice() override;

    int rate() const override { return rate_; }
    int bufferFrames() const override { return bufferFrames_; }
    int latencyFrames() const override { return 0; }
    bool audible() const override { return false; }
    std::string description() const override { return "silent"; }

  private:
    void run();

    Render render_;
    int rate_;
    int bufferFrames_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace qv
