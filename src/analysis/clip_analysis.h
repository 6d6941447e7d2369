#pragma once
// The analysis of one audio clip, without threads of its own: the clip is cut
// into frames of 1470 samples per channel (30 frames per second at 44.1 kHz);
// each frame's spectrum is taken from the 2048 stereo pairs that end where the
// frame begins and analysed in four bands; the all-band flux feeds the beat
// tracker (ten frames behind, when it is final) and the average line feeds the
// section detector (350 frames behind, when it is filled).
//
// SongAnalyzer runs this on a worker thread; tools and benchmarks call
// AnalyzeClip to run it to the end on the calling thread.

#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/beat_tracker.h"
#include "analysis/segmenter.h"
#include "platform/audio/audio_clip.h"

namespace qv::game {

// A clip's samples as interleaved stereo floats for the whole-clip analysis:
// a decoded stereo clip is read in place, anything else is converted once.
class StereoSamples {
  public:
    // `frames` analysis frames of the clip (frames * 1470 sample pairs). A
    // streamed clip is decoded here: call it off the frame thread. Setting
    // *stop cuts the decoding short.
    static StereoSamples Of(ClipPtr clip, int frames, const std::atomic<bool>* stop = nullptr);
    std::span<const float> values() const { return values_; }

  private:
    ClipPtr clip_;              // keeps an in-place view alive
    std::vector<float> owned_;  // converted samples
    std::span<const float> values_;
};

class ClipAnalysis {
  public:
    static constexpr int frameSpacing = 1470;   // samples per frame and channel
    static constexpr int fftWindowSize = 4096;  // floats: 2048 stereo pairs
    static constexpr int beatLag = 10;          // frames until a flux value is final
    static constexpr int changeLag = 350;       // frames until the average line is filled

    ClipAnalysis();
    ClipAnalysis(const ClipAnalysis&) = delete;
    ClipAnalysis& operator=(const ClipAnalysis&) = delete;

    // Prepares every band, the tracker and the detector for a clip of this
    // many samples per channel at this rate. A clip without a usable rate or
    // shorter than one frame has no frames.
    void Prepare(std::int64_t samplesPerChannel, int rate);
    // The whole-clip analysis over interleaved stereo floats; stops after the
    // frame during which *stop became true.
    void AnalyzeInterleaved(std::span<const float> stereo, const std::atomic<bool>* stop = nullptr);
    // One frame from its 4096-float window (fewer values are padded with silence).
    void AnalyzeFrame(std::span<const float> window, int frame);
    // After the last frame: beats back to the start, then to the end.
    void FillStart();
    void FillEnd();

    // Prepare, analyse every frame and fill, on the calling thread; waits
    // for the beat searches so that the beats are final.
    void AnalyzeClip(const ClipPtr& clip, const std::atomic<bool>* stop = nullptr);

    // A further band over spectrum values [start, end); none (and a warning)
    // when the name is taken.
    std::optional<AnalysisData> AddAnalysis(int start, int end, const std::string& name);
    std::optional<AnalysisData> GetAnalysis(const std::string& name) const;

    AnalysisData low() const { return _low->data(); }
    AnalysisData mid() const { return _mid->data(); }
    AnalysisData high() const { return _high->data(); }
    AnalysisData all() const { return _all->data(); }
    const std::vector<std::unique_ptr<Analysis>>& analyses() const { return analyses_; }
    BeatTracker& beatTracker() { return beatTracker_; }
    const BeatTracker& beatTracker() const { return beatTracker_; }
    Segmenter& segmenter() { return segmenter_; }
    const Segmenter& segmenter() const { return segmenter_; }

    int totalFrames() const { return totalFrames_; }
    int totalSamples() const { return totalFrames_ * frameSpacing; }
    float frameLength() const { return frameLength_; }  // seconds per frame
    int lastFrame() const { return lastFrame_; }
    void setLastFrame(int frame) { lastFrame_ = frame; }
    bool calculateTempo = true;  // feed the beat tracker

  private:
    std::vector<std::unique_ptr<Analysis>> analyses_;
    Analysis* _low;
    Analysis* _mid;
    Analysis* _high;
    Analysis* _all;
    std::vector<float> samples;  // a short window padded with silence, reused
    int totalFrames_ = 0;
    float frameLength_ = 0.033333f;
    int lastFrame_ = 0;
    Segmenter segmenter_;
    // Last: its search thread must stop before the rest goes.
    BeatTracker beatTracker_;
};

}  // namespace qv::game
