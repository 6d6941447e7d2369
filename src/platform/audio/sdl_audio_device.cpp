/*
 * Opens an SDL output whose audio thread pulls blocks through a static callback, which passes them
 * on to the render function. The callback gets the device object as a raw pointer, so the object
 * must outlive the open SDL device.
 */
#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace qv {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Render render, int rate, int bufferFrames,
                                                     std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no sound system (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL can start successfully on its dummy driver, which plays nothing, so that counts as
    // having no output.
    if (!driver || std::strcmp(driver, "dummy") == 0) {
        why = "dummy sound driver";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> self(new SdlAudioDevice());
    self->render_ = std::move(render);
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(bufferFrames, 64, 512));
    want.callback = &SdlAudioDevice::callback;
    // The object is on the heap, so this address stays valid when the unique_ptr is moved to the
    // caller.
    want.userdata = self.get();
    SDL_AudioSpec have{};
    // SDL converts format and channels for us; only the rate may differ.
    self->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (self->device_ == 0) {
        why = std::string("cannot open sound output (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    self->rate_ = have.freq;
    self->bufferFrames_ = have.samples;
    self->description_ = std::string(driver) + ", " + std::to_string(have.freq) + " Hz, " +
                         std::to_string(have.samples) + " frames";
    // SDL opens devices paused. Starting last means the rate, block size and description are set
    // before the first callback.
    SDL_PauseAudioDevice(self->device_, 0);
    return self;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for a running callback to return.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, unsigned char* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // A stereo float frame is 8 bytes, so 4096 bytes are 512 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    device->render_(reinterpret_cast<float*>(stream), frames);
}

}  // namespace qv
