/*
 * Loads a clip, has it analysed and turns the results into events in step with playback. NewSong
 * queues a routine that waits for the previous analysis, then LoadNewSong either restores a cached
 * record or starts a worker thread; both ways end in Loaded, which tells the providers and
 * receivers. From then on onStep converts the player's position to an analysis frame and PassData
 * hands out the frames passed since the last step. While the worker runs, analysis_ belongs to it:
 * songLoaded_ is false so that onStep stays away, and the frame thread takes over only after the
 * join.
 */
#include "analysis/song_analyzer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "analysis/analysis_cache.h"
#include "analysis/analysis_providers.h"
#include "analysis/song_analysis_receiver.h"
#include "platform/audio/audio_source.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace qv::game {

// The listener captures `this`, so it must go before the object does; onDestroy sets the id to 0,
// which skips a second removal. The worker uses `this` as well, and destroying a joinable
// std::thread ends the program.
SongAnalyzer::~SongAnalyzer() {
    if (providerListener_ != 0 && providers_)
        providers_->onEnabled.RemoveListener(providerListener_);
    StopWorker();
}

void SongAnalyzer::onCreate() {
    songLoaded_ = false;
    audioSource = object().getComponent<AudioSource>();
    providers_ = &world().service<AnalysisProviders>();
    // Serves providers enabled after loading; those enabled earlier are initialised by Loaded().
    providerListener_ = providers_->onEnabled.AddListener([this](AnalysisEventProvider& p) {
        if (songLoaded_) InitializeEventProvider(p);
    });
}

void SongAnalyzer::onDestroy() {
    if (providers_) providers_->onEnabled.RemoveListener(providerListener_);
    providerListener_ = 0;
    StopWorker();
}

// Copies settings only. The clip, the results and the worker stay behind, so the copy has to load
// a clip of its own.
std::unique_ptr<Component> SongAnalyzer::clone() const {
    auto copy = std::make_unique<SongAnalyzer>();
    copy->_preCalculate = _preCalculate;
    copy->analysis_.calculateTempo = analysis_.calculateTempo;
    copy->_storeAnalyses = _storeAnalyses;
    copy->_lead = _lead;
    return copy;
}

// Like the two switches below, this drops the new value silently while switchesUnlocked() is
// false.
void SongAnalyzer::setPreCalculate(bool on) {
    if (switchesUnlocked()) _preCalculate = on;
}

void SongAnalyzer::setCalculateTempo(bool on) {
    if (switchesUnlocked()) analysis_.calculateTempo = on;
}

void SongAnalyzer::setStoreAnalyses(bool on) {
    if (switchesUnlocked()) _storeAnalyses = on;
}

// Returns at once; the clip is loaded later by the routine. Stopping the queued routine drops a
// request that has not begun loading, so of several calls in a row the last one wins.
void SongAnalyzer::NewSong(ClipPtr clip) {
    songLoaded_ = false;
    queueRoutine.stop();
    // A running worker sees the request and stops after its current frame.
    stopRequested_.store(true, std::memory_order_release);
    queueRoutine = startRoutine(*this, QueueNewSong(std::move(clip)));
}

// The routines go first: a pending clip would otherwise still load, and AsyncAnalyze would try to
// join a thread that StopWorker has already joined. Blocks until the worker and the beat searches
// have ended.
void SongAnalyzer::Cancel() {
    queueRoutine.stop();
    analyzeRoutine.stop();
    StopWorker();
    analysis_.beatTracker().WaitForSearches();
}

// Leaves the stop flag set; AsyncAnalyze clears it before the next worker starts. The joinable()
// test allows repeated calls.
void SongAnalyzer::StopWorker() {
    stopRequested_.store(true, std::memory_order_release);
    if (worker_.joinable()) worker_.join();
}

Routine SongAnalyzer::QueueNewSong(ClipPtr clip) {
    if (analyzeRoutine.running())
        co_await waitFor(analyzeRoutine);
    else
        co_await nextFrame();
    // Lets go of its own handle first: a cache hit announces the song inside LoadNewSong, and a
    // receiver that calls NewSong there would stop this routine while it runs.
    queueRoutine = {};
    LoadNewSong(std::move(clip));
}

void SongAnalyzer::LoadNewSong(ClipPtr clip) {
    clip_ = clip;
    if (AudioSource* player = audioSource.get()) player->setClip(clip);
    // The worker of the previous clip has ended: the routine that waited for it is gone.
    StopWorker();
    // Without a clip both values are 0, which gives an analysis with no frames.
    analysis_.Prepare(clip ? clip->frames() : 0, clip ? clip->rate() : 0);
    analysisDone_ = false;
    currentFrame_ = 0;
    lastDataFrame = 0;
    analysis_.setLastFrame(0);
    songLoaded_ = false;
    if (!_preCalculate) _storeAnalyses = false;  // and it stays off for later clips
    if (_preCalculate) {
        // PassData limits look-ahead to _lead - 25, so providers can ask for up to 275 frames. The
        // lead stays at 300 once the analysis is done, as AnalyzeAhead then returns before raising
        // it.
        _lead = 300;
        if (_storeAnalyses && RestoreFromCache()) return;
    }
    analyzeRoutine = startRoutine(*this, AsyncAnalyze(analysis_.totalFrames(), clip));
}

Routine SongAnalyzer::AsyncAnalyze(int frames, ClipPtr clip) {
    frames = std::clamp(frames, 0, analysis_.totalFrames());
    // The flags are reset before the thread exists. StopWorker has just left the stop flag true,
    // and a worker that saw it would quit at once.
    stopRequested_.store(false, std::memory_order_release);
    workerDone_.store(false, std::memory_order_release);
    workerFailed_.store(false, std::memory_order_release);
    // The buffer is made on the worker too: converting (or decoding) four
    // minutes of sound would stall the frame.
    worker_ = std::thread([this, frames, clip] {
        // A clip's buffer is tens of megabytes: when the device cannot give
        // them, the import is refused instead of the game ending.
        try {
            // A stop can cut the decoding short, so the flag is tested again before the samples
            // are analysed.
            StereoSamples stereo = StereoSamples::Of(clip, frames, &stopRequested_);
            if (!stopRequested_.load(std::memory_order_acquire))
                analysis_.AnalyzeInterleaved(stereo.values(), &stopRequested_);
        } catch (const std::bad_alloc&) {
            // An exception that leaves a thread's function ends the program, so it is carried over
            // as a flag for the frame thread to report.
            workerFailed_.store(true, std::memory_order_release);
        }
        // Set last, after a failure too, or the routine would wait forever. The release pairs with
        // the acquire in the wait below.
        workerDone_.store(true, std::memory_order_release);
    });
    co_await waitUntil([this] { return workerDone_.load(std::memory_order_acquire); });
    // Takes hardly any time now that the work is over, but it is required: assigning a new thread
    // to a joinable one ends the program.
    worker_.join();
    // Tested before the failure flag, so that an abandoned clip is announced neither as failed nor
    // as ready.
    if (stopRequested_.load(std::memory_order_acquire)) {
        analyzeRoutine = {};
        co_return;
    }
    if (workerFailed_.load(std::memory_order_acquire)) {
        log::error("Not enough memory to analyse the clip {} ({} frames)",
                   clip ? clip->name() : std::string(), frames);
        analyzeRoutine = {};
        Send(&SongAnalysisReceiver::OnAnalysisFailed);
        co_return;
    }
    // LoadNewSong asks for the whole clip, so the test below holds: with 1000 frames, 999 > 998.
    // EndOfAnalysis then marks the analysis as done. Clearing the handle before Loaded() lets a
    // receiver request another clip without finding this analysis still running.
    analysis_.setLastFrame(frames - 1);
    analysis_.FillStart();
    if (analysis_.lastFrame() > analysis_.totalFrames() - 2) EndOfAnalysis();
    analyzeRoutine = {};
    Loaded();
}

void SongAnalyzer::Loaded() {
    songLoaded_ = true;
    InitializeEventProviders();
    Send(&SongAnalysisReceiver::OnReadyToPlay);
}

// False means that the caller has to analyse the clip. On true, Loaded() has already run and
// nothing is left to start.
bool SongAnalyzer::RestoreFromCache() {
    if (cacheFolder_.empty() || !clip_) return false;
    const auto file = AnalysisCachePath(cacheFolder_, clip_->name());
    if (!pathExists(file)) return false;
    std::optional<DIYSongData> record = ReadAnalysisCache(file);
    // The path is built from the clip's name alone; the frame count tells a different clip of that
    // name apart.
    if (!record || record->length != analysis_.totalFrames()) return false;  // analysed anew
    analysis_.setLastFrame(record->length);
    analysisDone_ = true;
    // Bands are paired by name: a stored band without a counterpart here is ignored.
    for (const BandSeries& stored : record->analyses)
        for (const auto& band : analysis_.analyses())
            if (band->name() == stored.name) band->Init(AnalysisData(stored));
    analysis_.beatTracker().Init(record->beatIndices, record->beats);
    analysis_.segmenter().Init(record->changeIndices, record->changes);
    Loaded();
    return true;
}

// FillEnd comes first so that the stored record includes the beats up to the end of the clip.
void SongAnalyzer::EndOfAnalysis() {
    analysis_.FillEnd();
    if (_preCalculate && _storeAnalyses && !cacheFolder_.empty() && clip_) {
        DIYSongData record;
        for (const auto& band : analysis_.analyses()) {
            const AnalysisData data = band->data();
            BandSeries& series = record.analyses.emplace_back();
            series.name = data.name();
            series.magnitude.assign(data.magnitude().begin(), data.magnitude().end());
            series.flux.assign(data.flux().begin(), data.flux().end());
            series.magnitudeSmooth.assign(data.magnitudeSmooth().begin(),
                                          data.magnitudeSmooth().end());
            series.magnitudeAvg.assign(data.magnitudeAvg().begin(), data.magnitudeAvg().end());
            for (const auto& [frame, onset] : data.onsets()) series.onsets[frame] = onset;
        }
        const BeatTracker& beats = analysis_.beatTracker();
        record.beatIndices = beats.beatIndices();
        for (const auto& [frame, beat] : beats.beats()) record.beats[frame] = beat;
        const Segmenter& changes = analysis_.segmenter();
        record.changeIndices = changes.changeIndices();
        for (const auto& [frame, change] : changes.changes()) record.changes[frame] = change;
        record.name = clip_->name();
        record.length = analysis_.totalFrames();
        // A failed write is logged there; the clip counts as analysed all the same.
        WriteAnalysisCache(AnalysisCachePath(cacheFolder_, record.name), record);
    }
    analysisDone_ = true;
}

void SongAnalyzer::Send(void (SongAnalysisReceiver::*message)()) {
    // Collected before the first call, because a receiver may add components and so disturb a
    // running loop over them.
    std::vector<SongAnalysisReceiver*> receivers;
    for (const auto& c : object().components())
        if (!c->destroyed())
            if (auto* r = dynamic_cast<SongAnalysisReceiver*>(c.get())) receivers.push_back(r);
    for (SongAnalysisReceiver* r : receivers) (r->*message)();
}

// --- Playback ---------------------------------------------------------------

float SongAnalyzer::volume() const {
    AudioSource* p = audioSource.get();
    return p ? p->volume() : 0.0f;
}

void SongAnalyzer::setVolume(float v) {
    if (AudioSource* p = audioSource.get()) p->setVolume(v);
}

float SongAnalyzer::pitch() const {
    AudioSource* p = audioSource.get();
    return p ? p->pitch() : 1.0f;
}

void SongAnalyzer::setPitch(float v) {
    if (AudioSource* p = audioSource.get()) p->setPitch(v);
}

bool SongAnalyzer::isPlaying() const {
    AudioSource* p = audioSource.get();
    return p && p->isPlaying();
}

void SongAnalyzer::Play() {
    if (!songLoaded_) return;
    // Events resume after the current frame; what lies before it is not handed out again.
    lastDataFrame = currentFrame_;
    if (AudioSource* p = audioSource.get()) p->play();
}

void SongAnalyzer::Stop() {
    if (!songLoaded_) return;
    if (AudioSource* p = audioSource.get()) p->stop();
}

void SongAnalyzer::Pause() {
    if (AudioSource* p = audioSource.get()) p->pause();
}

void SongAnalyzer::UnPause() {
    if (AudioSource* p = audioSource.get()) p->unpause();
}

void SongAnalyzer::GetSpectrum(float* samples, int channel, int window) const {
    // The player takes the window before the channel, the reverse of this method's order.
    if (AudioSource* p = audioSource.get()) p->getSpectrum(samples, window, channel);
}

std::optional<AnalysisData> SongAnalyzer::AddAnalysis(int start, int end, const std::string& name) {
    return analysis_.AddAnalysis(start, end, name);
}

std::optional<AnalysisData> SongAnalyzer::GetAnalysis(const std::string& name) const {
    auto found = analysis_.GetAnalysis(name);
    if (!found) log::warn("Analysis with name {} was not found", name);
    return found;
}

// --- Frame step ---------------------------------------------------------------

void SongAnalyzer::onStep() {
    AudioSource* player = audioSource.get();
    if (!songLoaded_ || !player || !player->clip()) return;
    const int frames = analysis_.totalFrames();
    const int samples = analysis_.totalSamples();
    sampleIndex = player->timeSamples();
    // Equals sampleIndex / 1470, as the clip counts frames * 1470 samples. Sample 2205 gives 1.5:
    // frame 1 with an interpolation of 0.5.
    const float x = samples > 0 ? float(sampleIndex) / float(samples) * float(frames) : 0.0f;
    currentFrame_ = int(x);
    if (currentFrame_ >= frames - 1) {
        // Only a clip that plays can reach its end; a loaded clip too short
        // for two frames would otherwise announce it every frame.
        if (player->isPlaying()) {
            // Stopped before the message, so that a receiver can call Play() without having it
            // undone.
            Stop();
            Send(&SongAnalysisReceiver::OnEndOfSong);
        }
        return;
    }
    interpolation_ = x - float(currentFrame_);
    const Beat beat = NextBeat(currentFrame_);
    _beatLength = beat.length;
    _bpm = beat.bpm;
    AnalyzeAhead();
    PassData();
}

void SongAnalyzer::AnalyzeAhead() {
    if (analysisDone_) return;
    if (_preCalculate) _lead += 300;
    // With the 300 added to `until`, the loop reaches at least 600 frames past playback.
    _lead = std::max(300, _lead);
    int i = analysis_.lastFrame() + 1;
    const int until = currentFrame_ + _lead + 300;
    const int frames = analysis_.totalFrames();
    std::vector<float> pairs(fftWindowSize, 0.0f);
    std::vector<float> read(fftWindowSize, 0.0f);
    while (i < frames && i < until) {
        // The window ends where frame i begins, but cannot start before the clip does: frame 1
        // would start at 1470 - 2048 = -578 and gets 0, frame 2 starts at 892.
        const std::int64_t first = std::max<std::int64_t>(std::int64_t(i) * frameSpacing - 2048, 0);
        // 2048 frames of the clip as stereo pairs, silence past its end.
        if (clip_ && clip_->channels() == 2) {
            clip_->readFrames(first, 2048, pairs.data());
        } else if (clip_) {
            clip_->readFrames(first, 2048, read.data());
            for (int k = 0; k < 2048; ++k) pairs[2 * k] = pairs[2 * k + 1] = read[k];
        }
        analysis_.AnalyzeFrame(pairs, i);
        analysis_.setLastFrame(i);
        ++i;
    }
    if (i >= frames) EndOfAnalysis();
}

// --- Event pump -----------------------------------------------------------------

void SongAnalyzer::InitializeEventProvider(AnalysisEventProvider& provider) {
    // Starting from 0 makes PassData run through the frames up to targetOffset at the next step,
    // so a provider that looks ahead misses none at the start.
    provider.offset = 0;
    provider.onNewSong.Invoke(clip_ ? clip_->name() : std::string(), totalFrames());
    provider.totalFrames = totalFrames();
}

void SongAnalyzer::InitializeEventProviders() {
    auto providers = world().service<AnalysisProviders>().enabled();
    for (AnalysisEventProvider* p : providers) InitializeEventProvider(*p);
}

// Each provider hears of frames `offset` ahead of playback. The first loop brings offset up to
// targetOffset, the second passes the frames that playback has newly reached. When playback moves
// from 99 to 100 with offset 0 and a target of 3, the first passes frames 100, 101 and 102 and the
// second passes 103.
void SongAnalyzer::PassData() {
    auto providers = world().service<AnalysisProviders>().enabled();
    for (AnalysisEventProvider* p : providers) {
        p->targetOffset = std::clamp(p->targetOffset, 0, std::max(0, _lead - 25));
        int o = p->offset;
        p->currentFrame = currentFrame_;
        p->interpolation = interpolation_;
        if (o == p->targetOffset) PassSubBeat(*p, interpolation_ + float(currentFrame_ + o));
        if (o < p->targetOffset) {
            do {
                PassSubBeat(*p, interpolation_ + float(currentFrame_ + o));
                PassEvents(*p, currentFrame_ + p->offset);
                o = p->offset + 1;
                p->offset = o;
            } while (o < p->targetOffset);
            p->offset = std::min(o, p->targetOffset);
        } else if (o > p->targetOffset) {
            // A lowered target takes effect in one step, without events.
            p->offset = p->targetOffset;
        }
        if (p->timingUpdate.listenerCount() != 0) {
            const int frame = currentFrame_ + p->offset;
            p->timingUpdate.Invoke(frame, interpolation_, NextBeat(frame).length,
                                   BeatTimer(interpolation_ + float(p->offset + currentFrame_)));
        }
    }
    // One step can cross several analysis frames. From 10 to 13 this passes 11, 12 and 13 in
    // order, so no beat is lost on a slow step.
    for (int f = lastDataFrame + 1; f <= currentFrame_; ++f) {
        for (AnalysisEventProvider* p : providers) {
            PassEvents(*p, f + p->offset);
            p->offset = p->targetOffset;
        }
        lastDataFrame = f;
    }
}

void SongAnalyzer::PassSubBeat(AnalysisEventProvider& p, float t) {
    const float phase = BeatTimer(t);
    const Beat b = PrevBeat(int(std::ceil(t)));
    // A phase smaller than the last one means that a new beat began: 0.9 to 0.1 sends 0. The other
    // tests fire on crossing their quarter, so 0.2 to 0.3 sends 1 and staying above 0.25 does not
    // repeat it.
    if (p.lastBeatTime > phase) p.onSubBeat.Invoke(b, 0);
    if (phase >= 0.5f && p.lastBeatTime < 0.5f) p.onSubBeat.Invoke(b, 2);
    if (phase >= 0.25f && p.lastBeatTime < 0.25f) p.onSubBeat.Invoke(b, 1);
    if (phase >= 0.75f && p.lastBeatTime < 0.75f) p.onSubBeat.Invoke(b, 3);
    // Stored after the four tests, which need the previous phase.
    p.lastBeatTime = phase;
}

void SongAnalyzer::PassEvents(AnalysisEventProvider& p, int f) {
    p.onFrameChanged.Invoke(f, lastFrame());
    if (p.onOnset.listenerCount() != 0) {
        // Built only when someone listens. Bands go out in this order, and onsets without positive
        // strength are left out.
        const std::pair<OnsetType, AnalysisData> bands[] = {{OnsetType::Low, low()},
                                                            {OnsetType::Mid, mid()},
                                                            {OnsetType::High, high()},
                                                            {OnsetType::All, all()}};
        for (const auto& [type, band] : bands)
            if (MaybeOnset onset = band.GetOnset(f); onset && onset->strength > 0)
                p.onOnset.Invoke(type, *onset);
    }
    if (p.onBeat.listenerCount() != 0 && IsBeat(f, 0) == 1) p.onBeat.Invoke(NextBeat(f));
    // The segmenter's search includes f itself, so NextChange(f) is the change at f; its value is
    // negative for a fall.
    if (p.onChange.listenerCount() != 0 && IsChange(f)) p.onChange.Invoke(f, NextChange(f));
}

}  // namespace qv::game
