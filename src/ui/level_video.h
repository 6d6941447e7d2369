#pragma once
// The video window of a video level, as the level and the dialogs over it
// see it: the level opens it, follows its clock and hides it under dialogs.
// The window lives with the video songs above the level, which register
// their LevelVideos at start-up (core/provided.h).

#include "core/provided.h"

namespace qv {
class Object;
}

namespace qv::game {

class LevelVideoWindow {
  public:
    virtual ~LevelVideoWindow() = default;
    // Shows the window and the video, and plays it from `t` s after its start.
    virtual void StartPlay(float t) = 0;
    virtual void Resume() = 0;
    // Hides and pauses the video, so no video covers a dialog.
    virtual void HidePage() = 0;
    virtual void ShowWebView() = 0;
    virtual void FadeOutV() = 0;
    // The debug readouts: the level's passed time against the video clock.
    virtual void ViewTime(float passedTime) = 0;
    // The video clock of the level in s.
    virtual float myTime() const = 0;
    // The window's object and the local y of the picture's bottom edge.
    virtual Object* VideoObject() const = 0;
    virtual float GetVideoBotHeight() const = 0;
};

class LevelVideos {
  public:
    static constexpr const char* kName = "LevelVideos";
    virtual ~LevelVideos() = default;
    // The open video window, or none.
    virtual LevelVideoWindow* Existing() = 0;
    // Opens the video window, or shows it again when it is open.
    virtual void Open() = 0;
};

// The open video window, or none; asker names who wants it when nothing
// registered LevelVideos.
inline LevelVideoWindow* ExistingLevelVideo(const char* asker) {
    LevelVideos* videos = provided<LevelVideos>(asker);
    return videos ? videos->Existing() : nullptr;
}

}  // namespace qv::game
