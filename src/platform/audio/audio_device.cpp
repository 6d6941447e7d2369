/*
 * Tries the SDL output first and falls back to a silent device, so the caller gets a device either
 * way and the log names the outcome.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/null_audio_device.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/base/log.h"

namespace qv {

std::unique_ptr<AudioDevice> openAudioDevice(AudioDevice::Render render, int rate,
                                             int bufferFrames) {
    std::string why;
    if (auto device = SdlAudioDevice::open(render, rate, bufferFrames, why)) {
        log::info("sound output: {}", device->description());
        return device;
    }
    log::info("sound output: none ({}), running silent", why);
    // render was passed on without a move above, so it can be handed over here.
    return std::make_unique<NullAudioDevice>(std::move(render), rate, bufferFrames);
}

}  // namespace qv
