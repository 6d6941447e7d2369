#pragma once
// A song card's preview player: loops the song's preview window as the music,
// fading in over each cycle's first second and out over its last.
//
// Each cycle sets the music volume to full on purpose: a preview is heard even
// with music switched off, and the pause button puts the setting's volume back.

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace qv::game {

class TryPlaySong : public Component {
  public:
    enum class PlayState { STOP = 0, PLAY = 1, QUIT = 2 };

    static constexpr float kDefaultLength = 10;  // seconds, when the song names no end
    static constexpr float kFadeTime = 1;        // seconds of each fade

    // Arms the loop over [start, end) of the clip, in seconds; an end of 0 or
    // less means start + 10 s. The next frame starts the first cycle.
    void Play(const std::string& clip, float start, float end);
    // Ends the loop and kills the running fades; the music itself plays on
    // until something else plays.
    void Stop();

    void onStep() override;
    std::unique_ptr<Component> clone() const override;

    float mStartTime = 0;  // seconds into the song
    float mEndTime = 0;
    float mTotalTime = 0;  // the window's length, seconds
    float mPlayTime = 0;   // seconds since the current cycle started
    std::string mClipName;
    bool mStart = false;
    PlayState mState = PlayState::STOP;

  private:
    // Advances by dt seconds; split out so the cycle can be run without frames.
    void advance(float dt);
    friend struct TryPlaySongAccess;
};

}  // namespace qv::game
