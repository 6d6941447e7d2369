#include "score/envelope_onset_detector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace qv::score {
namespace {

// Band centres, Hz: a kick's thump, bass and low chords, the middle of most
// tones, their brightness, and the noise of hats and attacks.
constexpr std::array<double, 7> kBandHz = {80, 220, 550, 1300, 3200, 6500, 12000};
// A hat or a shaker lifts only the top bands, a tone several: the top bands
// count more, so that both stand out alike.
constexpr std::array<double, 7> kBandWeight = {1, 1, 1, 1, 1.5, 2, 3};
constexpr double kBandQ = 1.1;

// The envelope rises fastest a little after a sound starts (the filters
// ring up and the energy window fills): about this much, in ms, measured on
// struck tones (see the tests).
constexpr double kRiseLagMs = 10.0;

// A band-pass filter with 0 dB at its centre (second order).
class BandPass {
  public:
    BandPass(double hz, double q, int rate) {
        const double w = 2.0 * std::numbers::pi * hz / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0_ = alpha / a0;
        a1_ = -2.0 * std::cos(w) / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        // b1 is 0 and b2 is -b0 for this band-pass.
        const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Log energy of one band, one point a hop: each point sums the hops ending
// at it, at least two and a half periods of the band's centre, so that a low
// band's own waves do not ripple its envelope.
std::vector<double> bandEnvelope(const float* mono, std::int64_t samples, int rate, double hz,
                                 const EnvelopeOnsetSettings& s) {
    BandPass filter(hz, kBandQ, rate);
    const int windowHops =
        std::max(s.windowHops, static_cast<int>(std::ceil(2.5 * rate / hz / s.hop)));
    const std::int64_t points = samples / s.hop + 1;
    std::vector<double> hopEnergy(static_cast<std::size_t>(points), 0.0);
    for (std::int64_t i = 0; i < samples; ++i) {
        const double y = filter(mono[i]);
        hopEnergy[static_cast<std::size_t>(i / s.hop)] += y * y;
    }
    std::vector<double> level(hopEnergy.size(), 0.0);
    double window = 0;
    for (std::size_t h = 0; h < hopEnergy.size(); ++h) {
        window += hopEnergy[h];
        if (h >= static_cast<std::size_t>(windowHops))
            window -= hopEnergy[h - static_cast<std::size_t>(windowHops)];
        level[h] = std::log1p(s.compression * std::max(0.0, window) / (windowHops * s.hop));
    }
    return level;
}

// The median of v[from, to).
double median(const std::vector<double>& v, std::size_t from, std::size_t to,
              std::vector<double>& scratch) {
    scratch.assign(v.begin() + static_cast<std::ptrdiff_t>(from),
                   v.begin() + static_cast<std::ptrdiff_t>(to));
    const auto mid = scratch.begin() + static_cast<std::ptrdiff_t>(scratch.size() / 2);
    std::nth_element(scratch.begin(), mid, scratch.end());
    return *mid;
}

}  // namespace

std::vector<double> detectEnvelopeOnsets(const float* mono, std::int64_t samples, int rate,
                                         const EnvelopeOnsetSettings& s) {
    const std::size_t points = static_cast<std::size_t>(samples / s.hop + 1);
    const auto riseHops = static_cast<std::size_t>(s.riseHops);
    const auto memory = static_cast<std::size_t>(s.memoryHops);
    // How far each band rises above the loudest it was a little earlier,
    // added over the bands: a sound that starts lifts several bands at once;
    // two close tones that beat, or a tone that swells, only come back to a
    // level the band had a moment ago.
    std::vector<double> rise(points, 0.0);
    for (std::size_t band = 0; band < kBandHz.size(); ++band) {
        const double hz = kBandHz[band];
        if (hz >= 0.45 * rate) continue;
        const std::vector<double> level = bandEnvelope(mono, samples, rate, hz, s);
        for (std::size_t h = riseHops + memory; h < points; ++h) {
            const auto from = level.begin() + static_cast<std::ptrdiff_t>(h - riseHops - memory);
            const double before =
                *std::max_element(from, from + static_cast<std::ptrdiff_t>(memory) + 1);
            rise[h] += kBandWeight[band] * std::max(0.0, level[h] - before);
        }
    }

    double mean = 0;
    for (double v : rise) mean += v;
    mean /= double(std::max<std::size_t>(1, points));
    const double hopMs = 1000.0 * s.hop / rate;
    const auto half = static_cast<std::size_t>(s.medianWindowMs / hopMs / 2);
    const std::size_t reach = std::max<std::size_t>(1, static_cast<std::size_t>(10.0 / hopMs));
    std::vector<double> scratch;
    std::vector<double> onsets;
    double lastMs = -1e9;
    for (std::size_t h = 1; h + 1 < points; ++h) {
        const double v = rise[h];
        if (v <= 0) continue;
        // The highest point within 10 ms either side (the earlier one of a tie).
        bool peak = true;
        for (std::size_t g = h > reach ? h - reach : 0; g <= std::min(points - 1, h + reach); ++g)
            if (g != h && (rise[g] > v || (rise[g] == v && g < h))) peak = false;
        if (!peak) continue;
        const std::size_t from = h > half ? h - half : 0;
        const std::size_t to = std::min(points, h + half + 1);
        if (v < s.medianScale * median(rise, from, to, scratch) + s.floorRatio * mean) continue;
        const double ms = double(h) * hopMs - kRiseLagMs;
        if (ms - lastMs < s.minIntervalMs) continue;
        onsets.push_back(std::max(0.0, ms) / 1000.0);
        lastMs = ms;
    }
    return onsets;
}

}  // namespace qv::score
