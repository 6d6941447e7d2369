#pragma once
// The sound of one world: the output device, the mixer, the decoding worker
// for streamed songs and the music clock. Reached as world.service<AudioSystem>().
// Nothing is opened until sound is first needed.
//
// Two ways to keep time:
// - A device (the default). The system's output asks for blocks on its own
//   thread; without one a silent device does the same on the wall clock.
// - Simulated (the scripted driver, tests). No device: time moves only when
//   the frame loop calls advance(seconds), which mixes that much sound on the
//   calling thread and throws it away (or keeps it, for tests). Mixing waits
//   for the decoding worker where a song is not decoded far enough yet, so
//   the same calls give the same sound and the same clock on every run,
//   however fast they come.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/scene/world_service.h"

namespace qv {

class World;

class AudioSystem : public WorldService {
  public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Whether systems made from now on start simulated.
    static void setSimulatedByDefault(bool simulated);
    // Switching drops every voice; the driver does it before anything plays.
    void setSimulated(bool simulated);
    bool simulated() const { return simulated_; }
    // Simulated: mixes `seconds` of sound now. Ignored with a device.
    void advance(double seconds);
    // Simulated: keep what advance() mixes, interleaved stereo.
    void setCapture(bool capture);
    std::vector<float> takeCapture();

    int outputRate();
    // A real output (not the silent stand-in, not simulated).
    bool audible();
    std::string deviceDescription();

    // The music clock: seconds of mixer time that the listener hears now.
    // Smooth, and never less than an earlier reading.
    double time();
    double heardFrame();
    // Voices play at mixer frames: time() * outputRate() is heard now.
    Mixer& mixer();
    VoiceStatus status(VoiceId voice);

    // Master volume, 0..1 (linear).
    void setVolume(float volume);
    float volume() const { return volume_; }

    void beforeStep() override;

  private:
    struct Engine;
    Engine& engine();
    void stopEngine();

    bool simulated_;
    float volume_ = 1.0f;
    std::unique_ptr<Engine> engine_;
};

}  // namespace qv
