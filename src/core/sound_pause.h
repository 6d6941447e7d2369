#pragma once
// Muting all sound around a full-screen ad. The start-up driver owns the
// switch (it also mutes when the app leaves); the ad manager asks for it
// through this interface, which the game's start-up registers
// (core/provided.h).

namespace qv::game {

class SoundPause {
  public:
    static constexpr const char* kName = "SoundPause";
    virtual ~SoundPause() = default;
    // Mutes (true) or unmutes all sound.
    virtual void PauseOverride(bool pause) = 0;
};

}  // namespace qv::game
