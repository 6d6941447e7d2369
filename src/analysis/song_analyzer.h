#pragma once
// Turns an audio clip into analysis results: frames of 1470 samples, four
// bands with their onsets, beats and section changes. NewSong queues a clip;
// the whole clip is analysed on a worker thread while the frame thread only
// asks, once a frame, whether the worker has ended; then "OnReadyToPlay" goes
// to the SongAnalysisReceivers of this object. While its audio player plays
// the clip, the frame step delivers the results to every enabled
// AnalysisEventProvider.
//
// Threads: the worker alone touches the analysis (bands, tracker, detector)
// from its start to its end; nothing here reads results before songLoaded().
// A new clip, Cancel() or destruction asks the worker to stop after its
// current frame, through an atomic flag, and joins it. A worker that runs
// out of memory ends early and the receivers hear "OnAnalysisFailed".

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "analysis/analysis_event_provider.h"
#include "analysis/clip_analysis.h"
#include "analysis/song_analysis_receiver.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv {
class AudioSource;
}

namespace qv::game {

class AnalysisProviders;

class SongAnalyzer : public Component {
  public:
    static constexpr int frameSpacing = ClipAnalysis::frameSpacing;
    static constexpr int fftWindowSize = ClipAnalysis::fftWindowSize;

    SongAnalyzer() = default;
    ~SongAnalyzer() override;

    // Analyse `clip`: any analysis still running stops and the clip is loaded
    // in a later frame. Results stay readable until the next clip is loaded.
    void NewSong(ClipPtr clip);
    // Stops a queued or running analysis and joins its threads; no
    // "OnReadyToPlay" follows. The previous results stay as they were left.
    void Cancel();

    AnalysisData low() const { return analysis_.low(); }
    AnalysisData mid() const { return analysis_.mid(); }
    AnalysisData high() const { return analysis_.high(); }
    AnalysisData all() const { return analysis_.all(); }
    ReadOnlyDictionary<int, Beat> beats() const { return analysis_.beatTracker().beats(); }
    ReadOnlyDictionary<int, float> changes() const { return analysis_.segmenter().changes(); }
    const ClipAnalysis& analysis() const { return analysis_; }
    const ClipPtr& clip() const { return clip_; }

    int totalFrames() const { return analysis_.totalFrames(); }
    int currentFrame() const { return currentFrame_; }
    float interpolation() const { return interpolation_; }
    int lastFrame() const { return analysis_.lastFrame(); }
    bool analysisDone() const { return analysisDone_; }
    bool songLoaded() const { return songLoaded_; }
    bool analysing() const { return worker_.joinable(); }
    float bpm() const { return _bpm; }
    float beatLength() const { return _beatLength; }
    float frameLength() const { return analysis_.frameLength(); }

    // Switches; a change is ignored while songLoaded and analysisDone differ,
    // and while the worker runs, which reads them.
    bool preCalculate() const { return _preCalculate; }
    void setPreCalculate(bool on);
    bool calculateTempo() const { return analysis_.calculateTempo; }
    void setCalculateTempo(bool on);
    bool storeAnalyses() const { return _storeAnalyses; }
    void setStoreAnalyses(bool on);
    // Where the analysis cache lives (the persistent data folder); with none
    // set, nothing is cached whatever the switches say.
    void setCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
    int lead() const { return _lead; }
    void setLead(int frames) { _lead = std::max(frames, 300); }

    float volume() const;
    void setVolume(float volume);
    float pitch() const;
    void setPitch(float pitch);
    bool isPlaying() const;
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    float TimeSeconds(int frame) const { return float(frame) * frameLength(); }
    float TimeSeconds() const { return TimeSeconds(currentFrame_); }

    Beat NextBeat(int frame) const { return tracker().NextBeat(frame); }
    Beat PrevBeat(int frame) const { return tracker().PrevBeat(frame); }
    int NextBeatIndex(int frame) const { return tracker().NextBeatIndex(frame); }
    int NextBeatIndex() const { return NextBeatIndex(currentFrame_); }
    int PrevBeatIndex(int frame) const { return tracker().PrevBeatIndex(frame); }
    int PrevBeatIndex() const { return PrevBeatIndex(currentFrame_); }
    float BeatTimer(float position) const { return tracker().BeatTimer(position); }
    float BeatTimer() const { return BeatTimer(float(currentFrame_) + interpolation_); }
    int IsBeat(int frame, float min) const { return tracker().IsBeat(frame, min); }
    int IsBeat(int frame) const { return IsBeat(frame, 0); }

    bool IsChange(int frame) const { return analysis_.segmenter().IsChange(frame); }
    float NextChange(int frame) const { return analysis_.segmenter().NextChange(frame); }
    float PrevChange(int frame) const { return analysis_.segmenter().PrevChange(frame); }
    int NextChangeIndex(int frame) const { return analysis_.segmenter().NextChangeIndex(frame); }
    int PrevChangeIndex(int frame) const { return analysis_.segmenter().PrevChangeIndex(frame); }

    std::optional<AnalysisData> AddAnalysis(int start, int end, const std::string& name);
    std::optional<AnalysisData> GetAnalysis(const std::string& name) const;
    // The audio player's live spectrum (`window` values), passed through.
    void GetSpectrum(float* samples, int channel, int window) const;

    // Event pump (see AnalysisEventProvider).
    void InitializeEventProvider(AnalysisEventProvider& provider);
    void InitializeEventProviders();
    void PassData();
    void PassSubBeat(AnalysisEventProvider& provider, float position);
    void PassEvents(AnalysisEventProvider& provider, int frame);

    void onCreate() override;
    void onStep() override;
    // Leaving the active hierarchy ends the routines, so the worker is
    // stopped and joined with them.
    void onDisable() override { Cancel(); }
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    const BeatTracker& tracker() const { return analysis_.beatTracker(); }
    Routine QueueNewSong(ClipPtr clip);
    void LoadNewSong(ClipPtr clip);
    Routine AsyncAnalyze(int frames, ClipPtr clip);
    void EndOfAnalysis();
    bool RestoreFromCache();
    void Loaded();
    void AnalyzeAhead();
    void StopWorker();
    void Send(void (SongAnalysisReceiver::*message)());
    bool switchesUnlocked() const { return songLoaded_ == analysisDone_ && !worker_.joinable(); }

    ClipAnalysis analysis_;
    ClipPtr clip_;
    RoutineHandle analyzeRoutine;
    RoutineHandle queueRoutine;
    bool _preCalculate = false;
    bool _storeAnalyses = false;
    int _lead = 300;
    int currentFrame_ = 0;
    float interpolation_ = 0;
    int lastDataFrame = 0;
    std::int64_t sampleIndex = 0;
    bool analysisDone_ = false;
    bool songLoaded_ = false;
    float _bpm = 0;
    float _beatLength = 0;
    Ref<AudioSource> audioSource;
    std::filesystem::path cacheFolder_;
    AnalysisProviders* providers_ = nullptr;  // the world's, from onCreate
    int providerListener_ = 0;

    std::thread worker_;
    std::atomic<bool> stopRequested_{false};  // set on the frame thread, read by the worker
    std::atomic<bool> workerDone_{false};
    std::atomic<bool> workerFailed_{false};  // the worker could not allocate its buffers
};

}  // namespace qv::game
