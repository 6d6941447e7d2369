#pragma once
// One frequency band's analysis of a clip, frame by frame: the band's
// magnitude (a sum of spectrum values), a smoothed magnitude, the spectral
// flux, onsets (flux peaks over an adaptive threshold, ranked against their
// neighbours) and an average line through the smoothed minima and maxima.

#include <string>
#include <vector>

#include "analysis/analysis_data.h"

namespace qv::game {

class Analysis {
  public:
    static constexpr float thresholdMultiplier = 1.9f;
    static constexpr int thresholdWindowSize = 6;

    // The band covers spectrum values [start, end).
    Analysis(int start, int end, std::string name);
    Analysis(const Analysis&) = delete;
    Analysis& operator=(const Analysis&) = delete;

    // Prepares for a clip of totalFrames frames.
    void Init(int totalFrames);
    // Takes over a finished band (a cached one); it is not analysed further.
    void Init(const AnalysisData& data);
    // One frame step; frames come in order 0, 1, 2, ... after Init.
    void Analyze(std::span<const float> spectrum, int frame);
    MaybeOnset GetOnset(int frame) const { return analysisData.GetOnset(frame); }

    const AnalysisData& data() const { return analysisData; }
    const std::string& name() const { return series_.name; }
    int start() const { return start_; }
    int end() const { return end_; }
    const std::vector<int>& onsetIndices() const { return onsetIndices_; }

  private:
    void SmoothAt(int p);
    float Threshold(int k) const;
    void Rank(int frame, int range);
    void AverageLine(int m);
    float lineT(int x) const;
    float lineP(int x) const;

    BandSeries series_;
    AnalysisData analysisData{series_};
    std::vector<int> onsetIndices_;
    int t1 = 0, t2 = 0;  // the second-latest and latest local minimum
    int p1 = 0, p2 = 0;  // the second-latest and latest local maximum
    int start_ = 0, end_ = 0;
    int totalFrames = 0;
};

}  // namespace qv::game
