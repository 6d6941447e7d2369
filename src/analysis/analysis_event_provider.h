#pragma once
// Receives the analysis of the clip that SongAnalyzer plays, frame by frame,
// `targetOffset` frames ahead of the play position: a frame event, onsets per
// band, beats, quarter beats, section changes and a timing update, and the
// new-song event when a clip is ready. Enabled providers are kept by their
// world (AnalysisProviders) in the order they were enabled.

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_event.h"
#include "analysis/beat.h"
#include "analysis/onset.h"
#include "platform/scene/component.h"

namespace qv::game {

enum class OnsetType { Low = 0, Mid = 1, High = 2, All = 3 };

class AnalysisEventProvider : public Component {
  public:
    int targetOffset = 0;  // frames ahead of the play position, set by the owner
    int offset = 0;        // the look-ahead in effect, moved toward targetOffset
    float lastBeatTime = 0;
    int currentFrame = 0;
    float interpolation = 0;
    int totalFrames = 0;

    AnalysisEvent<const Beat&> onBeat;
    AnalysisEvent<const Beat&, int> onSubBeat;  // count 0 at the beat .. 3 at three quarters
    AnalysisEvent<OnsetType, const Onset&> onOnset;
    AnalysisEvent<int, float> onChange;  // frame, change
    AnalysisEvent<int, float, float, float>
        timingUpdate;                                  // frame, interpolation, beat length, phase
    AnalysisEvent<int, int> onFrameChanged;            // frame, last analysed frame
    AnalysisEvent<const std::string&, int> onNewSong;  // clip name, total frames

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void bindEvents();
};

}  // namespace qv::game
