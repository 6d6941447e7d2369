#pragma once
// Where mixed sound goes: the system's output, or nothing at all. A device
// asks for interleaved stereo float blocks from its own thread, from when it
// is opened until it is destroyed.

#include <functional>
#include <memory>
#include <string>

namespace qv {

class AudioDevice {
  public:
    // Fills `frames` interleaved stereo frames. Called on the device's thread.
    using Render = std::function<void(float* stereo, int frames)>;

    virtual ~AudioDevice() = default;
    virtual int rate() const = 0;          // Hz
    virtual int bufferFrames() const = 0;  // frames per request
    // Frames between a block being mixed and its first frame being heard.
    virtual int latencyFrames() const = 0;
    // False for the silent stand-in.
    virtual bool audible() const = 0;
    virtual std::string description() const = 0;
};

// Opens the system's default output at `rate` (the device may choose
// another) asking for `bufferFrames` frames at a time (at most 512). When no
// output can be opened, or the dummy driver is chosen (SDL_AUDIODRIVER=dummy,
// as in tests), a silent NullAudioDevice keeps time on the wall clock instead.
std::unique_ptr<AudioDevice> openAudioDevice(AudioDevice::Render render, int rate = 48000,
                                             int bufferFrames = 512);

}  // namespace qv
