#pragma once
// Small components that let templates start music or effects without code:
//   PlayMusic    plays MusicName (looping, from 0) when enabled, after
//                preloading it unless Preload is false;
//   PlaySound    plays SoundName Delay seconds after it is enabled and again
//                every Repeat seconds while it stays enabled;
//   PlayUISound  its action "Play" plays SoundName after Delay seconds
//                (a button's onClick can call it);
//   ButtonSound  a marker on buttons; it does nothing itself.
// Registered under these names by registerSoundComponents().

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/timers.h"

namespace qv::game {

class PlayMusic : public Component {
  public:
    std::string MusicName;
    bool Preload = true;

    void onEnable() override;
    std::unique_ptr<Component> clone() const override;
};

class PlaySound : public Component {
  public:
    std::string SoundName;
    int SoundIndex = -2;     // kept for old templates; not read
    int Delay = 0;           // whole seconds
    int Repeat = 0;          // whole seconds; 0: once
    bool Is2DSound = false;  // not read
    int count = 0;           // not read

    void Play();
    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;
};

class PlayUISound : public Component {
  public:
    std::string SoundName;
    int Delay = 0;  // whole seconds

    void Play();
    void PlaySound();
    std::unique_ptr<Component> clone() const override;
};

class ButtonSound : public Component {
  public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<ButtonSound>(); }
};

void registerSoundComponents();

}  // namespace qv::game
