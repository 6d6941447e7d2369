/*
 * Lets objects in a scene play music and effects by turning enable events and actions into
 * SoundManager calls. Waiting is left to the world's Timers, with the component as owner. Each
 * clone copies its fields by hand, so a new field has to be added to the class, its clone and its
 * registration together.
 */
#include "ui/sound_components.h"

#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"
#include "resources/sound_asset_manager.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

// Preloads the sound, then plays it once at the effect volume (a missing
// sound is logged by the loaders and plays nothing).
void preloadAndPlay(const std::string& name) {
    SoundAssetManager::Instance().Preload(
        {name}, [name](int) { SoundManager::Instance().PlaySound(name, 0, false); });
}

}  // namespace

void PlayMusic::onEnable() {
    // The callback gets a copy of the name and so does not depend on this component. Disabling the
    // component does not stop the music.
    const std::string name = MusicName;
    if (!Preload) {
        SoundManager::Instance().PlayMusic(name, true, 0);
        return;
    }
    SoundAssetManager::Instance().Preload(
        {name}, [name](int) { SoundManager::Instance().PlayMusic(name, true, 0); });
}

std::unique_ptr<Component> PlayMusic::clone() const {
    auto copy = std::make_unique<PlayMusic>();
    copy->MusicName = MusicName;
    copy->Preload = Preload;
    return copy;
}

void PlaySound::Play() {
    // Nothing is preloaded here; SoundManager loads an unknown name when it looks it up.
    SoundManager::Instance().PlaySound(SoundName, 0, false);
    // Each play books the next one. With Delay 2 and Repeat 5 the sound is heard 2, 7 and 12
    // seconds after enabling.
    if (Repeat > 0)
        world().service<Timers>().after(*this, static_cast<float>(Repeat), [this] { Play(); });
}

void PlaySound::onEnable() {
    world().service<Timers>().after(*this, static_cast<float>(Delay), [this] { Play(); });
}

void PlaySound::onDisable() {
    // Breaks the chain of repeats. Without it a disabled component would go on playing, and
    // enabling it again would start a second chain beside the first.
    world().service<Timers>().cancelAll(*this);
}

std::unique_ptr<Component> PlaySound::clone() const {
    auto copy = std::make_unique<PlaySound>();
    copy->SoundName = SoundName;
    copy->SoundIndex = SoundIndex;
    copy->Delay = Delay;
    copy->Repeat = Repeat;
    copy->Is2DSound = Is2DSound;
    copy->count = count;
    return copy;
}

void PlayUISound::Play() {
    // Each call books a timer of its own, so two quick taps give two sounds. PlaySound() here is
    // this class's method, not the component of that name.
    world().service<Timers>().after(*this, static_cast<float>(Delay), [this] { PlaySound(); });
}

void PlayUISound::PlaySound() {
    preloadAndPlay(SoundName);
}

std::unique_ptr<Component> PlayUISound::clone() const {
    auto copy = std::make_unique<PlayUISound>();
    copy->SoundName = SoundName;
    copy->Delay = Delay;
    return copy;
}

void registerSoundComponents() {
    // Later calls return at once, so the names are defined a single time.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::define<PlayMusic>("PlayMusic")
        .field("MusicName", &PlayMusic::MusicName)
        .field("Preload", &PlayMusic::Preload);
    ComponentRegistry::define<PlaySound>("PlaySound")
        .field("SoundName", &PlaySound::SoundName)
        .field("SoundIndex", &PlaySound::SoundIndex)
        .field("Delay", &PlaySound::Delay)
        .field("Repeat", &PlaySound::Repeat)
        .field("Is2DSound", &PlaySound::Is2DSound)
        .field("count", &PlaySound::count);
    ComponentRegistry::define<PlayUISound>("PlayUISound")
        .field("SoundName", &PlayUISound::SoundName)
        .field("Delay", &PlayUISound::Delay)
        .action("Play", &PlayUISound::Play);
    ComponentRegistry::define<ButtonSound>("ButtonSound");
}

}  // namespace qv::game
