#pragma once
// Finds the beats of a clip from the all-band flux, one value per analysis
// frame. The tracker keeps the last 310 values; every 20 values it hands a
// beat search to its search queue, which scores how well the recent signal
// repeats at each lag, votes a beat length and nudges the beat clock toward
// the signal's phase. The frame step advances the clock and places a beat
// whenever the clock passes the beat length.
//
// Inside a search the signal is stretched four times, so beat lengths and the
// clock are in quarter frames: 90 is 22.5 frames (80 bpm at 44.1 kHz), 45 is
// 160 bpm.
//
// Threads: TrackBeat runs on the analysis thread, searches on the queue's
// thread. A search works on its own copy of the signal and publishes only at
// its end, under `stateMutex_`: the new beat length and its +-2 correction of
// the clock. The beat list and map belong to the frame step, and after the
// last sample to the caller of the fills and queries.

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "analysis/beat.h"
#include "analysis/beat_search_queue.h"
#include "analysis/read_only_dictionary.h"

namespace qv::game {

class BeatTracker {
  public:
    static constexpr int signalLength = 310;
    static constexpr int beatTrackInterval = 20;  // samples between searches

    BeatTracker() = default;
    BeatTracker(const BeatTracker&) = delete;
    BeatTracker& operator=(const BeatTracker&) = delete;

    // Prepares for a clip (seconds per frame). Searches of the previous clip
    // still queued are dropped and a running one is waited for first.
    void Init(float frameLength);
    // Takes over cached beats.
    void Init(const std::vector<int>& beatIndices, const std::map<int, Beat>& beats);
    // The frame step: frame n's flux as the n-th sample.
    void TrackBeat(float sample);
    // Extend the beats back to the clip's start and on to its end; once each,
    // in this order, after the last sample.
    void FillStart();
    void FillEnd();
    // Blocks until the searches handed out so far have ended (tools, tests).
    void WaitForSearches() { searches_.Drain(); }

    int NextBeatIndex(int frame) const;
    int PrevBeatIndex(int frame) const;
    Beat NextBeat(int frame) const;
    Beat PrevBeat(int frame) const;
    // Phase within the beat at a fractional frame: 0 at a beat, toward 1 before the next.
    float BeatTimer(float position) const;
    // 1 on a beat, 2 on a half, 4 on a quarter beat, else 0; `min` is the
    // shortest subdivision in frames that counts.
    int IsBeat(int frame, float min) const;

    const std::vector<int>& beatIndices() const { return beatIndices_; }
    ReadOnlyDictionary<int, Beat> beats() const { return ReadOnlyDictionary<int, Beat>(beats_); }
    int index() const { return index_; }
    int currentBeatLength() const;  // quarter frames; 0 before the first search
    float frameLength() const { return frameLength_; }

    // Folds a peak spacing (quarter frames) into a beat-length bin 45..90.
    static int FoldSpacing(int d);

  private:
    using Signal = std::array<float, signalLength>;
    void FindBeat(Signal signal, float syncOld);
    void RepetitionScores(const float* stretched);
    float GapScore(int gap) const;
    float OffsetScore(const float* stretched, int offset, int gap) const;
    void AddBeat(int frame, float length);

    // Frame step.
    Signal signalBuffer{};
    int index_ = 0;
    float frameLength_ = 0;
    std::vector<int> beatIndices_;
    std::map<int, Beat> beats_;
    std::array<int, 200> bpmHistogram{};

    // Shared with the searches, guarded by stateMutex_.
    mutable std::mutex stateMutex_;
    float sync = 0;  // the beat clock, quarter frames
    int currentBeatLength_ = 0;

    // The searches' own, used one search at a time.
    std::array<float, 600> repetitionScore{};
    std::array<float, 180> gapScore{};
    std::array<float, 100> offsetScore{};
    std::array<float, 91> beatHistogram{};
    std::vector<int> peaks;
    int bestRepetition = 0;

    // Last, so that it is destroyed (and its thread joined) first.
    BeatSearchQueue searches_;
};

}  // namespace qv::game
