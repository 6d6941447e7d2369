/*
 * Loops a preview with a three-state cycle driven from the frame step: STOP starts the music, PLAY
 * starts the fade-out near the end, and QUIT waits for the window to run out. One clock,
 * mPlayTime, times all three and returns to 0 when the music starts.
 */
#include "songlist/preview/try_play_song.h"

#include "core/game_log.h"
#include "data/shared_values.h"
#include "platform/scene/world.h"
#include "ui/sound_manager.h"

namespace qv::game {

void TryPlaySong::Play(const std::string& clip, float start, float end) {
    mStartTime = start;
    // A start of 30 with an end of 0 gives 40, a window of 10 s.
    mEndTime = end > 0 ? end : start + kDefaultLength;
    mClipName = clip;
    mTotalTime = mEndTime - mStartTime;
    // A window of no length still runs: every frame then starts a new cycle.
    if (mTotalTime <= 0) GameLog::Error("(TryPlaySong) Total Time Error {0}", mTotalTime);
    // The STOP test is a strict "greater than", so the first frame with a positive dt passes it.
    mPlayTime = mTotalTime;  // the next frame starts a cycle
    mState = PlayState::STOP;
    mStart = true;
    GlobalFunc::IsPlayBackMusic() = false;
}

void TryPlaySong::Stop() {
    mStart = false;
    SoundManager::Instance().StopFadeOutTweener();
}

void TryPlaySong::onStep() {
    if (mStart) advance(world().time().deltaTime);
}

void TryPlaySong::advance(float dt) {
    mPlayTime += dt;
    SoundManager& sound = SoundManager::Instance();
    switch (mState) {
        case PlayState::STOP:
            if (mPlayTime > mTotalTime) {
                mPlayTime = 0;
                sound.SetMusic(1);
                sound.PlayMusic(mClipName, false, mStartTime);
                sound.FadeInMusic(0, kFadeTime);
                mState = PlayState::PLAY;
            }
            break;
        case PlayState::PLAY:
            // In a 10 s window the fade-out starts once the clock passes 9 and QUIT ends once it
            // passes 10; the clock is left past the end, so STOP restarts the music on the
            // following frame.
            if (mPlayTime > mTotalTime - kFadeTime) {
                sound.FadeOutMusic(kFadeTime);
                mState = PlayState::QUIT;
            }
            break;
        case PlayState::QUIT:
            if (mPlayTime > mTotalTime) mState = PlayState::STOP;
            break;
    }
}

std::unique_ptr<Component> TryPlaySong::clone() const {
    auto copy = std::make_unique<TryPlaySong>();
    copy->mStartTime = mStartTime;
    copy->mEndTime = mEndTime;
    copy->mTotalTime = mTotalTime;
    copy->mPlayTime = mPlayTime;
    copy->mClipName = mClipName;
    copy->mStart = mStart;
    copy->mState = mState;
    return copy;
}

}  // namespace qv::game
