/*
 * Runs a world's sound in an Engine that engine() builds on first need and stopEngine() drops as a
 * whole. With a device, the device's thread calls the render callback, which stamps the clock and
 * then mixes. In simulated mode advance() mixes on the caller's thread, and the mixer's frame
 * count serves as the clock. Volume and mode are stored outside the Engine, so they carry over to
 * the next one.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/audio_clock.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/stream_worker.h"

namespace qv {
namespace {

constexpr int kRate = 48000;
// The device buffer, and the block size of simulated mixing: about 10.7 ms.
constexpr int kBlockFrames = 512;

std::atomic<bool> gSimulatedByDefault{false};

}  // namespace

// Torn down in reverse: the device stops calling first, then the mixer goes,
// then the worker it hands streams to.
struct AudioSystem::Engine {
    StreamWorker worker;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AudioClock> clock;
    // Null until engine() has finished building; the callback fills its blocks with silence until
    // then.
    std::atomic<Mixer*> ready{nullptr};  // what the device callback mixes from
    std::unique_ptr<AudioDevice> device;
    int rate = kRate;

    // Simulated time.
    bool simulated = false;
    // The running total, not whole frames, so that rounding errors do not add up over many small
    // steps.
    double simulatedSeconds = 0;
    bool capture = false;
    std::vector<float> captured;
    std::vector<float> block;

    ~Engine() { device.reset(); }
};

AudioSystem::AudioSystem(World& /*world*/) : simulated_(gSimulatedByDefault.load()) {}

AudioSystem::~AudioSystem() {
    stopEngine();
}

void AudioSystem::setSimulatedByDefault(bool simulated) {
    gSimulatedByDefault = simulated;
}

void AudioSystem::stopEngine() {
    engine_.reset();
}

AudioSystem::Engine& AudioSystem::engine() {
    if (engine_) return *engine_;
    engine_ = std::make_unique<Engine>();
    Engine& e = *engine_;
    e.simulated = simulated_;
    int latency = 0;
    if (!simulated_) {
        Engine* self = &e;
        // The device comes first because clock and mixer need the rate it settled on, so its
        // thread may already be calling while they are built.
        e.device = openAudioDevice(
            [self](float* out, int frames) {
                Mixer* mixer = self->ready.load(std::memory_order_acquire);
                if (!mixer) {
                    std::fill(out, out + 2 * frames, 0.0f);
                    return;
                }
                // Must come before render(), while mixedFrames() is still the number of this
                // block's first frame.
                self->clock->blockStarted(mixer->mixedFrames(), frames, AudioClock::now());
                mixer->render(out, frames);
            },
            kRate, kBlockFrames);
        e.rate = e.device->rate();
        latency = e.device->latencyFrames();
    }
    e.clock = std::make_unique<AudioClock>(e.rate, latency);
    e.mixer = std::make_unique<Mixer>(e.rate, &e.worker);
    e.mixer->setWaitForStreams(simulated_);
    e.mixer->setMasterGain(volume_);
    // Published last: the release pairs with the callback's acquire, so a callback that sees the
    // mixer also sees the clock and the settings made above.
    e.ready.store(e.mixer.get(), std::memory_order_release);
    return e;
}

void AudioSystem::setSimulated(bool simulated) {
    if (simulated == simulated_) return;
    stopEngine();
    simulated_ = simulated;
}

void AudioSystem::advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!simulated_ || !(seconds > 0)) return;
    Engine& e = engine();
    e.simulatedSeconds += seconds;
    // The target comes from the total time: a first step of 1/60 s at 48000 Hz gives 800 frames,
    // mixed as blocks of 512 and 288.
    const auto target = static_cast<std::int64_t>(std::llround(e.simulatedSeconds * e.rate));
    e.block.resize(2 * kBlockFrames);
    while (e.mixer->mixedFrames() < target) {
        const int n =
            static_cast<int>(std::min<std::int64_t>(kBlockFrames, target - e.mixer->mixedFrames()));
        e.mixer->render(e.block.data(), n);
        if (e.capture)
            e.captured.insert(e.captured.end(), e.block.begin(), e.block.begin() + 2 * n);
    }
}

void AudioSystem::setCapture(bool capture) {
    Engine& e = engine();
    e.capture = capture;
    if (!capture) e.captured.clear();
}

std::vector<float> AudioSystem::takeCapture() {
    Engine& e = engine();
    std::vector<float> out;
    // The swap leaves the store empty, so each call returns only what was mixed since the last
    // one.
    out.swap(e.captured);
    return out;
}

int AudioSystem::outputRate() {
    return engine().rate;
}

bool AudioSystem::audible() {
    Engine& e = engine();
    return e.device && e.device->audible();
}

std::string AudioSystem::deviceDescription() {
    Engine& e = engine();
    return e.device ? e.device->description() : "simulated";
}

double AudioSystem::heardFrame() {
    Engine& e = engine();
    // There is no output latency here, so everything mixed counts as heard.
    if (e.simulated) return double(e.mixer->mixedFrames());
    return e.clock->heardFrame(AudioClock::now());
}

double AudioSystem::time() {
    return heardFrame() / outputRate();
}

Mixer& AudioSystem::mixer() {
    return *engine().mixer;
}

VoiceStatus AudioSystem::status(VoiceId voice) {
    // Answers for a null voice without building the engine.
    if (!voice) return {};
    return engine().mixer->status(voice, heardFrame());
}

void AudioSystem::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // With no engine yet, the value waits in volume_ until engine() applies it.
    if (engine_) engine_->mixer->setMasterGain(volume_);
}

void AudioSystem::beforeStep() {
    // Checks engine_ directly, so stepping a world that has made no sound does not open a device.
    if (engine_) engine_->mixer->collect();
}

}  // namespace qv
