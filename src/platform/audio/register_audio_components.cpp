/*
 * Defines the two audio components in the registry and ties each AudioSource field to a setter fed
 * from parsed text.
 */
#include "platform/audio/register_audio_components.h"

#include <functional>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_parse.h"

namespace qv {
namespace {

// A source field set through its setter, so that a playing voice follows.
template <class V>
std::function<bool(AudioSource&, std::string_view)> sourceField(void (AudioSource::*setter)(V)) {
    // V comes from the setter's parameter type and selects the parseField overload. Text that does
    // not parse gives false and the setter is not called.
    return [setter](AudioSource& source, std::string_view text) {
        V value{};
        if (!parseField(text, value)) return false;
        (source.*setter)(value);
        return true;
    };
}

}  // namespace

void registerAudioComponents() {
    // Later calls return here, so nothing is defined twice. The flag is a plain bool: keep calls
    // on one thread.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::define<AudioSource>("AudioSource")
        .field("volume", sourceField(&AudioSource::setVolume))
        .field("pitch", sourceField(&AudioSource::setPitch))
        .field("loop", sourceField(&AudioSource::setLoop))
        .field("mute", sourceField(&AudioSource::setMute))
        .field("playOnEnable", sourceField(&AudioSource::setPlayOnEnable));
    ComponentRegistry::define<AudioListener>("AudioListener");
}

}  // namespace qv
