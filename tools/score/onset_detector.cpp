#include "score/onset_detector.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/spectrum.h"

namespace qv::score {
namespace {

// The flux peaks as a new sound enters the front half of a frame, a little
// before it reaches the frame's centre: about this much, in ms, measured on
// struck tones (see the tests).
constexpr double kPeakLeadMs = 2.5;

}  // namespace

std::vector<double> detectOnsets(const float* mono, std::int64_t samples, int rate,
                                 const OnsetSettings& s) {
    const int n = s.frameSize;
    const int bins = n / 2;
    const int topBin = std::min(bins, static_cast<int>(16000.0 * n / rate));
    const std::int64_t frames = samples / s.hop + 1;
    std::vector<float> block(static_cast<std::size_t>(n));
    std::vector<float> magnitude(static_cast<std::size_t>(bins));
    // Log spectra of the last lagFrames + 1 frames, in a ring.
    std::vector<std::vector<float>> history(
        static_cast<std::size_t>(s.lagFrames + 1),
        std::vector<float>(static_cast<std::size_t>(bins), 0.0f));
    std::vector<double> flux(static_cast<std::size_t>(frames), 0.0);
    for (std::int64_t f = 0; f < frames; ++f) {
        // Frame f is centred on sample f * hop.
        const std::int64_t start = f * s.hop - n / 2;
        for (int i = 0; i < n; ++i) {
            const std::int64_t j = start + i;
            block[static_cast<std::size_t>(i)] = j >= 0 && j < samples ? mono[j] : 0.0f;
        }
        magnitudeSpectrum(block.data(), n, magnitude.data());
        auto& now = history[static_cast<std::size_t>(f % (s.lagFrames + 1))];
        for (int k = 0; k < bins; ++k)
            now[static_cast<std::size_t>(k)] = static_cast<float>(
                std::log1p(s.compression * magnitude[static_cast<std::size_t>(k)]));
        if (f < s.lagFrames) continue;
        // The reference is the loudest each bin and its neighbours were over
        // the last lagFrames frames: the beating of close tones and a sliding
        // pitch (vibrato) then raise no flux; a new sound still does.
        double sum = 0;
        for (int k = 1; k < topBin - 1; ++k) {
            float ref = 0;
            for (int back = 1; back <= s.lagFrames; ++back) {
                const auto& then =
                    history[static_cast<std::size_t>((f - back) % (s.lagFrames + 1))];
                ref = std::max({ref, then[static_cast<std::size_t>(k - 1)],
                                then[static_cast<std::size_t>(k)],
                                then[static_cast<std::size_t>(k + 1)]});
            }
            sum += std::max(0.0f, now[static_cast<std::size_t>(k)] - ref);
        }
        flux[static_cast<std::size_t>(f)] = sum;
    }

    // The whole recording's mean flux sets the floor: it follows the song's
    // level and how busy it is, and lies far above the flicker of held tones.
    double globalMean = 0;
    for (double v : flux) globalMean += v;
    globalMean /= double(std::max<std::size_t>(1, flux.size()));
    const double hopMs = 1000.0 * s.hop / rate;
    const auto before = static_cast<std::int64_t>(s.windowBeforeMs / hopMs);
    const auto after = static_cast<std::int64_t>(s.windowAfterMs / hopMs);
    const auto peakReach = std::max<std::int64_t>(1, static_cast<std::int64_t>(10.0 / hopMs));
    // Running sums make the local mean cheap.
    std::vector<double> prefix(flux.size() + 1, 0.0);
    for (std::size_t i = 0; i < flux.size(); ++i) prefix[i + 1] = prefix[i] + flux[i];

    std::vector<double> onsets;
    double lastMs = -1e9;
    for (std::int64_t f = 1; f + 1 < frames; ++f) {
        const double v = flux[static_cast<std::size_t>(f)];
        bool peak = true;
        for (std::int64_t d = -peakReach; d <= peakReach && peak; ++d) {
            const std::int64_t g = f + d;
            if (d == 0 || g < 0 || g >= frames) continue;
            const double w = flux[static_cast<std::size_t>(g)];
            if (w > v || (w == v && d < 0)) peak = false;
        }
        if (!peak) continue;
        const std::int64_t a = std::max<std::int64_t>(0, f - before);
        const std::int64_t b = std::min<std::int64_t>(frames, f + after + 1);
        const double mean =
            (prefix[static_cast<std::size_t>(b)] - prefix[static_cast<std::size_t>(a)]) /
            double(b - a);
        if (v < s.meanScale * mean + s.floorRatio * globalMean + 1e-9) continue;
        const double ms = double(f) * hopMs + kPeakLeadMs;
        if (ms - lastMs < s.minIntervalMs) continue;
        onsets.push_back(ms / 1000.0);
        lastMs = ms;
    }
    return onsets;
}

OnsetMatch matchOnsets(const std::vector<double>& times, const std::vector<double>& onsets,
                       double toleranceMs) {
    OnsetMatch m;
    double offsetSum = 0;
    for (double t : times) {
        ++m.total;
        auto it = std::lower_bound(onsets.begin(), onsets.end(), t);
        double best = 1e9;
        if (it != onsets.end()) best = *it - t;
        if (it != onsets.begin() && std::abs(*std::prev(it) - t) < std::abs(best))
            best = *std::prev(it) - t;
        if (std::abs(best) * 1000.0 <= toleranceMs) {
            ++m.matched;
            offsetSum += best * 1000.0;
        }
    }
    if (m.matched > 0) m.meanOffsetMs = offsetSum / m.matched;
    return m;
}

}  // namespace qv::score
