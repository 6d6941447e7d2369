#pragma once
// Finds the frames where a song changes section: where the average line of
// the band "all" rises or falls clearly and lastingly. A change is placed at
// the steepest step of the smoothed magnitude inside the rise or fall and
// holds the line's level at its end (negated for a fall).

#include <map>
#include <vector>

#include "analysis/analysis_data.h"
#include "analysis/read_only_dictionary.h"

namespace qv::game {

class Segmenter {
  public:
    explicit Segmenter(AnalysisData analysis) : analysis(analysis) {}

    void Init();
    void Init(const std::vector<int>& changeIndices, const std::map<int, float>& changes);
    // One step at frame i, in ascending order; a negative frame does nothing.
    void DetectChanges(int frame);

    bool IsChange(int frame) const;
    int NextChangeIndex(int frame) const;
    int PrevChangeIndex(int frame) const;
    float NextChange(int frame) const;
    float PrevChange(int frame) const;

    ReadOnlyDictionary<int, float> changes() const {
        return ReadOnlyDictionary<int, float>(_changes);
    }
    // Ascending.
    const std::vector<int>& changeIndices() const { return _changeIndices; }

  private:
    void record(int frame, float value);
    int steepest(int from, int to, bool rising) const;

    AnalysisData analysis;
    float lastDif = 0;
    int increaseStart = 0, increaseEnd = 0;
    bool increaseDetected = false;
    int decreaseStart = 0, decreaseEnd = 0;
    bool decreaseDetected = false;
    std::map<int, float> _changes;
    std::vector<int> _changeIndices;
};

}  // namespace qv::game
