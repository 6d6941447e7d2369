#include "analysis/analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/diy_util.h"
#include "platform/base/log.h"

namespace qv::game {
namespace {

// The widest band a 4096-float window allows: (4096 - 2) / 2.
constexpr int spectrumLimit = 2047;

}  // namespace

Analysis::Analysis(int start, int end, std::string name) : start_(start), end_(end) {
    series_.name = std::move(name);
}

// A negative count gives an empty clip, for which Analyze returns at once. A bad band range is
// logged and nothing more: the buffers are sized all the same.
void Analysis::Init(int frames) {
    totalFrames = std::max(frames, 0);
    onsetIndices_.clear();
    series_.onsets.clear();
    for (auto* s :
         {&series_.magnitude, &series_.flux, &series_.magnitudeSmooth, &series_.magnitudeAvg})
        s->assign(std::size_t(totalFrames), 0.0f);
    t1 = t2 = p1 = p2 = 0;
    if (end_ > spectrumLimit || start_ >= spectrumLimit || end_ < start_ || start_ < 0 || end_ < 0)
        log::error(
            "Invalid range for analysis {}. Range must be within Spectrum "
            "(fftWindowSize/2 - 1) and start cannot come after end.",
            series_.name);
}

// Copies the finished series but leaves onsetIndices_ empty, since only Analyze fills it.
void Analysis::Init(const AnalysisData& data) {
    onsetIndices_.clear();
    series_.onsets.clear();
    series_.magnitude.assign(data.magnitude().begin(), data.magnitude().end());
    series_.flux.assign(data.flux().begin(), data.flux().end());
    series_.magnitudeSmooth.assign(data.magnitudeSmooth().begin(), data.magnitudeSmooth().end());
    series_.magnitudeAvg.assign(data.magnitudeAvg().begin(), data.magnitudeAvg().end());
    for (const auto& [frame, onset] : data.onsets()) series_.onsets[frame] = onset;
}

void Analysis::Analyze(std::span<const float> spectrum, int i) {
    if (i < 0 || i >= totalFrames) return;
    auto& magnitude = series_.magnitude;
    auto& flux = series_.flux;
    auto& s = series_.magnitudeSmooth;
    if (i == totalFrames - 1) {
        t2 = i;
        p2 = i;
    }
    magnitude[i] = DIYUtil::Sum(spectrum, start_, end_);
    s[i] = magnitude[i];

    // Frames are smoothed in place nine times, at delays 10 to 90. Before frame 10 the index is
    // held at 0, where the flux comes out as 0.
    const int j = std::max(i - 10, 0);
    SmoothAt(j);
    flux[j] = magnitude[j] - magnitude[std::max(j - 1, 0)];

    const int k = std::max(i - 20, 0);
    SmoothAt(k);
    // Onsets need both neighbours inside the clip; the threshold needs a
    // window of more than one frame (a one-frame clip would divide by zero).
    if (k >= 1 && k + 1 < totalFrames) {
        // Threshold reads flux up to k + 6, which is i - 14 and so already computed at i - 10.
        // From i = 21 on, k moves up by one per call, which keeps onsetIndices_ rising without
        // duplicates, as the binary search in Rank needs.
        const float thr = Threshold(k);
        if (flux[k] > thr && flux[k] > flux[k + 1] && flux[k] > flux[k - 1]) {
            series_.onsets[k] = Onset{k, flux[k], 0};
            onsetIndices_.push_back(k);
        }
    }

    SmoothAt(std::max(i - 30, 0));
    Rank(std::max(i - 100, 0), 50);
    for (int back = 40; back <= 90; back += 10) SmoothAt(std::max(i - back, 1));
    AverageLine(std::max(i - 100, 1));
}

// Averages the ten values p - 5 to p + 4, leaving out frame 0. At p = 2 only frames 1 to 6 are
// summed.
void Analysis::SmoothAt(int p) {
    auto& s = series_.magnitudeSmooth;
    // The late smoothing steps start at frame 1, which a one-frame clip lacks.
    if (p < 0 || p >= int(s.size())) return;
    float sum = 0;
    for (int q = p - 5; q < p + 5; ++q)
        if (q >= 1 && q < totalFrames) sum += s[q];
    // Divided by the full window even where fewer values were summed.
    s[p] = sum / 10.0f;
}

// Falls in magnitude count as much as rises. A sum of 24 over a full window gives 24 / 12 * 1.9 =
// 3.8; a sum of 12 gives 1.9, raised to the floor of 3.
float Analysis::Threshold(int k) const {
    const auto& flux = series_.flux;
    const int count = int(flux.size());
    const int lo = std::max(k - thresholdWindowSize, 0);
    const int hi = std::min(count - 1, k + thresholdWindowSize);
    float sum = 0;
    for (int q = lo; q <= hi; ++q) sum += std::fabs(flux[q]);
    // Divided by the span hi - lo (12 inside the clip), not the 13 values summed.
    const float thr = sum / float(hi - lo) * thresholdMultiplier;
    return std::clamp(thr, 3.0f, 70.0f);
}

void Analysis::Rank(int f, int /*range*/) {
    auto it = series_.onsets.find(f);
    if (it == series_.onsets.end()) return;
    const auto& flux = series_.flux;
    const auto& L = onsetIndices_;
    auto found = std::lower_bound(L.begin(), L.end(), f);
    if (found == L.end() || *found != f) return;
    const int pos = int(found - L.begin());
    const int count = int(L.size());
    int r = 0;
    // Pairs close in from five onsets away to the direct neighbours, and the last pair that passes
    // sets the rank. For pos 7 the pairs are 2 and 12, then 3 and 11, down to 6 and 8; beating 6
    // and 8 gives rank 5 whatever the farther pairs did. A pair also passes when both its onsets
    // lie more than 25 frames away.
    for (int n = 0; n < 5; ++n) {
        const int a = pos - 5 + n;
        const int b = pos + 5 - n;
        if (a < 1 || b >= count) continue;
        if (flux[f] > flux[L[b]] && flux[f] > flux[L[a]]) r = n + 1;
        if (L[a] < f - 25 && L[b] > f + 25) r = n + 1;
    }
    it->second.rank = r;
}

float Analysis::lineT(int x) const {
    const auto& s = series_.magnitudeSmooth;
    return (s[t2] - s[t1]) / float(t2 - t1) * float(x - t1) + s[t1];
}

float Analysis::lineP(int x) const {
    const auto& s = series_.magnitudeSmooth;
    return (s[p2] - s[p1]) / float(p2 - p1) * float(x - p1) + s[p1];
}

void Analysis::AverageLine(int m) {
    if (m + 1 >= totalFrames) return;  // too short a clip for a neighbour on each side
    const auto& s = series_.magnitudeSmooth;
    auto& avg = series_.magnitudeAvg;
    if (s[m] < s[m - 1] && s[m] < s[m + 1]) {
        t1 = t2;
        t2 = m;
    }
    // Fills the stretch between the latest extremes with the mean of the line through the minima
    // and the line through the maxima. With minima at 10 and 30 and maxima at 20 and 40, frames 10
    // to 19 are filled once 30 is found, and 20 to 29 after 40. The tests for unequal frames keep
    // lineT and lineP from dividing by zero.
    if (t2 != t1 && t2 < p2 && p1 < t2 && p2 != p1)
        for (int x = p1; x < t2; ++x) avg[x] = (lineT(x) + lineP(x)) * 0.5f;
    if (s[m] > s[m - 1] && s[m] > s[m + 1]) {
        p1 = p2;
        p2 = m;
    }
    if (p2 != p1 && p2 < t2 && t1 < p2 && t2 != t1)
        for (int x = t1; x < p2; ++x) avg[x] = (lineT(x) + lineP(x)) * 0.5f;
}

}  // namespace qv::game
