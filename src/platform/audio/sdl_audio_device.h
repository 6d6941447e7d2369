#pragma once
// The system's sound output through SDL: stereo float at the rate the device
// accepts, in blocks of at most 512 frames.

#include <memory>

#include "platform/audio/audio_device.h"

namespace qv {

class SdlAudioDevice final : public AudioDevice {
  public:
    // None when no output can be opened or only the dummy driver is there;
    // `why` then says so.
    static std::unique_ptr<SdlAudioDevice> open(Render render, int rate, int bufferFrames,
                                                std::string& why);
    ~SdlAudioDevice() override;

    int rate() const override { return rate_; }
    int bufferFrames() const override { return bufferFrames_; }
    int latencyFrames() const override { return bufferFrames_; }
    bool audible() const override { return true; }
    std::string description() const override { return description_; }

  private:
    SdlAudioDevice() = default;
    static void callback(void* self, unsigned char* stream, int bytes);

    Render render_;
    unsigned device_ = 0;
    int rate_ = 0;
    int bufferFrames_ = 0;
    std::string description_;
};

}  // namespace qv
