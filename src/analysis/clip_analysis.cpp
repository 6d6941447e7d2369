/*
 * Runs the whole analysis of a clip: samples become interleaved stereo pairs, each frame's window
 * becomes a spectrum, and the spectrum feeds the bands, the beat tracker and the segmenter.
 * Prepare must come first, since it sizes the bands and resets the state, and frames must follow
 * in order from 0. AnalyzeClip performs these steps in sequence and ends with the beat fills. A
 * stop request ends the decoding or the frame loop early and leaves a partial result.
 */
#include "analysis/clip_analysis.h"

#include <algorithm>

#include "analysis/diy_util.h"
#include "platform/base/log.h"

namespace qv::game {

namespace {

// A streamed clip's first `frames` frames, decoded in blocks so that a stop
// request is seen within one block (about 1.5 s of sound).
std::vector<float> decodeFrames(const AudioClip& clip, std::int64_t frames,
                                const std::atomic<bool>* stop) {
    constexpr std::int64_t block = 65536;
    const int channels = clip.channels();
    std::vector<float> out(std::size_t(frames * channels));
    for (std::int64_t at = 0; at < frames; at += block) {
        if (stop && stop->load(std::memory_order_acquire)) return {};
        clip.readFrames(at, std::min(block, frames - at), out.data() + at * channels);
    }
    return out;
}

}  // namespace

StereoSamples StereoSamples::Of(ClipPtr clip, int frames, const std::atomic<bool>* stop) {
    StereoSamples out;
    if (!clip || frames <= 0) return out;
    const std::size_t pairs = std::size_t(frames) * ClipAnalysis::frameSpacing;
    const int channels = clip->channels();
    std::vector<float> decoded;
    std::span<const float> source = clip->samples();
    if (clip->streamed()) {
        // A stop leaves this empty, so the result holds no pairs and AnalyzeInterleaved returns at
        // once.
        decoded = decodeFrames(*clip, std::int64_t(pairs), stop);
        source = decoded;
    }
    if (channels == 2) {
        const std::size_t count = std::min(source.size(), pairs * 2);
        if (!decoded.empty()) {
            decoded.resize(count);
            out.owned_ = std::move(decoded);
            out.values_ = out.owned_;
        } else {
            // The values point into the clip's own samples, so the clip is held along with them.
            out.clip_ = std::move(clip);
            out.values_ = source.first(count);
        }
        return out;
    }
    // Mono: each sample into both slots of a pair. (The platform's decoder
    // already mixes more than two channels down to stereo.)
    const std::size_t count = std::min(source.size(), pairs);
    out.owned_.resize(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out.owned_[2 * i] = source[i];
        out.owned_[2 * i + 1] = source[i];
    }
    out.values_ = out.owned_;
    return out;
}

// The bands do not exist yet, so the segmenter starts on an empty view and gets the "all" band at
// the end of the body.
ClipAnalysis::ClipAnalysis() : samples(fftWindowSize, 0.0f), segmenter_(AnalysisData{}) {
    auto add = [this](int start, int end, const char* name) {
        analyses_.push_back(std::make_unique<Analysis>(start, end, name));
        // The pointer stays valid when analyses_ grows, because the vector moves the owning
        // pointers and not the bands.
        return analyses_.back().get();
    };
    // "high" starts at 370, leaving a gap above "mid" on purpose.
    _low = add(0, 30, "low");
    _mid = add(30, 350, "mid");
    _high = add(370, 900, "high");
    _all = add(0, 350, "all");
    segmenter_ = Segmenter(_all->data());
}

void ClipAnalysis::Prepare(std::int64_t samplesPerChannel, int rate) {
    const bool usable = rate > 0 && samplesPerChannel > 0;
    // Only whole frames count: 441000 samples per channel give 300 frames. The cap keeps the
    // result within int.
    totalFrames_ =
        usable ? int(std::min<std::int64_t>(samplesPerChannel / frameSpacing, 1 << 30)) : 0;
    // At 44100 Hz a frame lasts 1470 / 44100, a thirtieth of a second. The fallback is about the
    // same and keeps the tempo divisions away from zero.
    frameLength_ = usable ? 1.0f / (float(rate) / float(frameSpacing)) : 0.033333f;
    for (auto& band : analyses_) band->Init(totalFrames_);
    beatTracker_.Init(frameLength_);
    segmenter_.Init();
    lastFrame_ = 0;
}

void ClipAnalysis::AnalyzeFrame(std::span<const float> window, int i) {
    std::span<const float> full = window;
    if (window.size() < samples.size()) {
        // Near the start of a very short clip: pad with silence.
        std::copy(window.begin(), window.end(), samples.begin());
        std::fill(samples.begin() + std::ptrdiff_t(window.size()), samples.end(), 0.0f);
        full = samples;
    }
    std::span<const float> spectrum = DIYUtil::GetSpectrum(full.first(fftWindowSize));
    // The bands go first, because the tracker and segmenter below work from the "all" band.
    for (auto& band : analyses_) band->Analyze(spectrum, i);
    // The first sample passed on is frame 0's flux, so the tracker's n-th sample is frame n. A
    // skipped or repeated frame would shift every later beat.
    if (calculateTempo && i >= beatLag) beatTracker_.TrackBeat(_all->data().flux()[i - beatLag]);
    segmenter_.DetectChanges(i - changeLag);
}

void ClipAnalysis::AnalyzeInterleaved(std::span<const float> stereo,
                                      const std::atomic<bool>* stop) {
    const std::size_t pairStride = 2 * frameSpacing;  // floats per frame
    if (stereo.size() < pairStride) return;
    const int frames = std::min<int>(int(stereo.size() / pairStride), totalFrames_);
    for (int i = 0; i < frames; ++i) {
        // The window of 2048 pairs that ends where frame i begins; frames 0
        // and 1 both take the clip's first 2048 pairs.
        const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(
            std::ptrdiff_t(i) * std::ptrdiff_t(pairStride) - fftWindowSize, 0);
        // Frame 2 starts at float 5880, so its window of 4096 floats begins at 1784. Less than a
        // full window is available only when the clip itself is shorter than one.
        const std::size_t available = std::min<std::size_t>(fftWindowSize, stereo.size() - begin);
        AnalyzeFrame(stereo.subspan(std::size_t(begin), available), i);
        lastFrame_ = i;
        // Checked after the frame is complete, so lastFrame_ names a frame that all bands have
        // seen.
        if (stop && stop->load(std::memory_order_acquire)) return;
    }
}

void ClipAnalysis::FillStart() {
    if (calculateTempo) beatTracker_.FillStart();
}

void ClipAnalysis::FillEnd() {
    if (calculateTempo) beatTracker_.FillEnd();
}

void ClipAnalysis::AnalyzeClip(const ClipPtr& clip, const std::atomic<bool>* stop) {
    // A null clip is prepared with zero frames, and the steps below then find nothing to do.
    Prepare(clip ? clip->frames() : 0, clip ? clip->rate() : 0);
    StereoSamples stereo = StereoSamples::Of(clip, totalFrames_, stop);
    AnalyzeInterleaved(stereo.values(), stop);
    // Afterwards no search can change the beat length or the clock any more. The fills need the
    // last sample to have gone in, and they also run on the beats of a stopped analysis.
    beatTracker_.WaitForSearches();
    FillStart();
    FillEnd();
}

std::optional<AnalysisData> ClipAnalysis::AddAnalysis(int start, int end, const std::string& name) {
    if (GetAnalysis(name)) {
        log::warn("Analysis with name {} already exists", name);
        return std::nullopt;
    }
    analyses_.push_back(std::make_unique<Analysis>(start, end, name));
    // Sized for the current clip, but it takes part only in frames analysed from now on.
    analyses_.back()->Init(totalFrames_);
    return analyses_.back()->data();
}

std::optional<AnalysisData> ClipAnalysis::GetAnalysis(const std::string& name) const {
    for (const auto& band : analyses_)
        if (band->name() == name) return band->data();
    return std::nullopt;
}

}  // namespace qv::game
