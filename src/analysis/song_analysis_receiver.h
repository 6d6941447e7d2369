#pragma once
// Components beside a SongAnalyzer that want its announcements implement
// this; the analyzer calls every one on its own object, and none is required.

namespace qv::game {

class SongAnalysisReceiver {
  public:
    virtual ~SongAnalysisReceiver() = default;
    // The results of a new clip are complete and readable.
    virtual void OnReadyToPlay() {}
    // Playback reached the clip's last frame.
    virtual void OnEndOfSong() {}
    // The analysis of the current clip could not finish (memory ran out on
    // its worker); the clip is not loaded and no "OnReadyToPlay" follows.
    virtual void OnAnalysisFailed() {}
};

}  // namespace qv::game
