#pragma once
// The read-only view of one frequency band's results: its per-frame series
// (one value per analysis frame of 1470 samples) and its onsets. The views
// are live: they show the band's current content.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "analysis/onset.h"
#include "analysis/read_only_dictionary.h"

namespace qv::game {

// What a band analysis fills in, frame by frame.
struct BandSeries {
    std::string name;
    std::vector<float> magnitude;        // sum of the band's spectrum values
    std::vector<float> flux;             // magnitude minus the previous frame's
    std::vector<float> magnitudeSmooth;  // magnitude after nine smoothing passes
    std::vector<float> magnitudeAvg;     // line through the smoothed minima and maxima
    std::map<int, Onset> onsets;         // by frame
};

class AnalysisData {
  public:
    AnalysisData() = default;
    explicit AnalysisData(const BandSeries& series) : series_(&series) {}

    const std::string& name() const { return series().name; }
    std::span<const float> magnitude() const { return series().magnitude; }
    std::span<const float> flux() const { return series().flux; }
    std::span<const float> magnitudeSmooth() const { return series().magnitudeSmooth; }
    std::span<const float> magnitudeAvg() const { return series().magnitudeAvg; }
    ReadOnlyDictionary<int, Onset> onsets() const {
        return ReadOnlyDictionary<int, Onset>(series().onsets);
    }
    // The onset at that frame, or none (also beyond the clip).
    MaybeOnset GetOnset(int frame) const;
    bool valid() const { return series_ != nullptr; }

  private:
    const BandSeries& series() const;
    const BandSeries* series_ = nullptr;
};

}  // namespace qv::game
