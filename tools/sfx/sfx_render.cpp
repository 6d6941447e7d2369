/*
 * Turns a parsed recipe into a finished stereo clip. The buffer's length is settled first; then
 * the strikes are added into it one by one, passing from oscillator through filters and envelope
 * to a panned mix. Echo, end fade and peak scaling follow over the whole clip, in that order,
 * because each works on the result of the one before. Levels in the mix are therefore only
 * relative until the last step sets the loudness.
 */
#include "sfx/sfx_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv::sfx {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEndFadeSeconds = 0.004;  // ramp that ends every strike and the clip

// Second-order filter (direct form I) with the usual cookbook coefficients.
class Biquad {
  public:
    static Biquad lowPass(double hz, double q, double rate) { return make(hz, q, rate, true); }
    static Biquad highPass(double hz, double q, double rate) { return make(hz, q, rate, false); }

    // Advances the filter by one sample, so it must be called exactly once per sample and in
    // order. The older history values are overwritten before the newer ones.
    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

  private:
    static Biquad make(double hz, double q, double rate, bool low) {
        // The cutoff is held below half the sample rate, where these formulas stop making sense:
        // at a rate of 48000 the limit is 21600 Hz.
        const double w = kTwoPi * std::min(hz, 0.45 * rate) / rate;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        Biquad f;
        f.b1_ = (low ? 1 - c : -(1 + c)) / a0;
        f.b0_ = f.b2_ = (low ? (1 - c) / 2 : (1 + c) / 2) / a0;
        f.a1_ = -2 * c / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Polynomial band-limited step: takes the aliasing edge off square and saw.
double polyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

// One sample of a wave at `phase` (cycles, 0..1) moving `increment` a sample.
double waveSample(Wave wave, double phase, double increment, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::fabs(std::fmod(phase + 0.25, 1.0) - 0.5);  // 0 at phase 0, rising
        case Wave::Square: {
            double v = phase < 0.5 ? 1 : -1;
            v += polyBlep(phase, increment);
            // The falling edge sits at phase 0.5, so the phase is shifted by half a cycle to bring
            // that edge to the wrap.
            v -= polyBlep(std::fmod(phase + 0.5, 1.0), increment);
            return v;
        }
        case Wave::Saw:
            return 2 * phase - 1 - polyBlep(phase, increment);
        case Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // a fixed sequence: builds repeat exactly
            // The top 24 bits map to -1 up to just under 1.
            return double(noise >> 8) / double(1u << 23) - 1;
    }
    return 0;
}

// Loudness of a strike at `t` seconds into it.
double envelope(const Voice& v, double t, double length) {
    double e;
    if (t < v.attack)
        e = t / v.attack;
    else if (t < v.attack + v.hold)
        e = 1;
    else
        e = std::exp(-(t - v.attack - v.hold) / v.decay);
    // With the default length the decay has only reached exp(-5), about 0.7 %, so this ramp takes
    // the rest to zero; it also closes strikes cut short by an explicit length.
    const double left = length - t;
    if (left < kEndFadeSeconds) e *= std::max(0.0, left / kEndFadeSeconds);
    return e;
}

// Renders one strike of a voice into the stereo mix from its start.
void renderStrike(const Voice& v, const Strike& s, score::StereoPcm& mix, std::uint32_t& noise) {
    const double rate = mix.rate;
    const double length = v.strikeLength();
    const double glide = v.glide > 0 ? v.glide : length;
    const auto first = static_cast<std::int64_t>(std::llround(s.at * rate));
    const auto count = static_cast<std::int64_t>(std::llround(length * rate));
    // Equal-power pan.
    const double angle = (v.pan + 1) * std::numbers::pi / 4;
    // The factor sqrt2 makes the centre unity: pan 0 gives gain 1 on both sides, pan -1 gives
    // 1.414 left and 0 right.
    const double gainL = std::cos(angle) * std::numbers::sqrt2 * v.level;
    const double gainR = std::sin(angle) * std::numbers::sqrt2 * v.level;
    Biquad low = Biquad::lowPass(v.lowPassHz > 0 ? v.lowPassHz : 1, v.q, rate);
    Biquad high = Biquad::highPass(v.highPassHz > 0 ? v.highPassHz : 1, v.q, rate);
    double phase = 0, modPhase = 0;
    for (std::int64_t i = 0; i < count && first + i < mix.frames(); ++i) {
        const double t = double(i) / rate;
        // The glide is even in pitch, not in Hz: 1800>600 over 0.04 s passes 1039 Hz at 0.02 s,
        // then stays at 600.
        const double hz = s.fromHz * std::pow(s.toHz / s.fromHz, std::min(t / glide, 1.0));
        const double increment = hz / rate;
        double at = phase;
        if (v.fmRatio > 0) {
            const double depth = v.fmDecay > 0 ? v.fmIndex * std::exp(-t / v.fmDecay) : v.fmIndex;
            // The index is in radians while phase counts cycles, hence the division. The floor
            // below also brings negative phases back into 0..1, which waveSample needs.
            at += depth * std::sin(kTwoPi * modPhase) / kTwoPi;
            at -= std::floor(at);
            modPhase += increment * v.fmRatio;
            modPhase -= std::floor(modPhase);
        }
        double x = waveSample(v.wave, at, increment, noise);
        if (v.lowPassHz > 0) x = low(x);
        if (v.highPassHz > 0) x = high(x);
        x *= envelope(v, t, length);
        const std::size_t k = 2 * static_cast<std::size_t>(first + i);
        mix.samples[k] += static_cast<float>(x * gainL);
        mix.samples[k + 1] += static_cast<float>(x * gainR);
        phase += increment;
        phase -= std::floor(phase);
    }
}

double lastStrikeEnd(const Recipe& recipe) {
    double end = 0;
    for (const Voice& v : recipe.voices)
        for (const Strike& s : v.strikes) end = std::max(end, s.at + v.strikeLength());
    return end;
}

// Time for the echoes to fall 40 dB, capped at 1.5 s.
double echoTail(const Echo& echo) {
    if (echo.delay <= 0 || echo.mix <= 0) return 0;
    if (echo.feedback <= 0) return echo.delay;
    // Solves feedback^n = 0.01. With delay 0.09 and feedback 0.35, n is about 4.4, which gives a
    // tail of about 0.48 s.
    const double repeats = std::log(0.01) / std::log(echo.feedback);
    return std::min(1.5, echo.delay * (repeats + 1));
}

// Ping-pong: each echo crosses to the other side.
void addEcho(const Echo& echo, score::StereoPcm& pcm) {
    if (echo.delay <= 0 || echo.mix <= 0) return;
    const auto delay =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(echo.delay * pcm.rate)));
    std::vector<float> lineL(delay, 0), lineR(delay, 0);
    std::size_t at = 0;
    for (std::int64_t i = 0; i < pcm.frames(); ++i) {
        float& l = pcm.samples[2 * i];
        float& r = pcm.samples[2 * i + 1];
        // Each slot is read before it is overwritten, which makes the delay exactly `delay`
        // frames. The lines must also be fed before the echoes are added to l and r, or the wet
        // signal would feed back a second time.
        const float outL = lineL[at], outR = lineR[at];
        lineL[at] = static_cast<float>(r + outR * echo.feedback);
        lineR[at] = static_cast<float>(l + outL * echo.feedback);
        l += static_cast<float>(outL * echo.mix);
        r += static_cast<float>(outR * echo.mix);
        at = (at + 1) % delay;
    }
}

}  // namespace

score::StereoPcm renderRecipe(const Recipe& recipe) {
    score::StereoPcm pcm;
    const double seconds =
        recipe.length > 0 ? recipe.length : lastStrikeEnd(recipe) + echoTail(recipe.echo);
    pcm.samples.assign(2 * static_cast<std::size_t>(std::llround(seconds * pcm.rate)), 0.0f);
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        // The seed depends on the voice's index, so noise voices differ from each other; strikes
        // of one voice continue the same sequence instead of repeating it.
        std::uint32_t noise = 0x51f0u + static_cast<std::uint32_t>(i);
        for (const Strike& s : recipe.voices[i].strikes)
            renderStrike(recipe.voices[i], s, pcm, noise);
    }
    addEcho(recipe.echo, pcm);

    const auto fade =
        std::min<std::int64_t>(pcm.frames(), std::llround(kEndFadeSeconds * pcm.rate));
    // Runs backwards from the last frame, which gets gain 0. A clip shorter than the fade is
    // ramped over its whole length.
    for (std::int64_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        pcm.samples[2 * (pcm.frames() - 1 - i)] *= g;
        pcm.samples[2 * (pcm.frames() - 1 - i) + 1] *= g;
    }
    float peak = 0;
    for (float x : pcm.samples) peak = std::max(peak, std::fabs(x));
    // Reached with no voices, an empty clip or all-zero samples; it also guards the division
    // below.
    if (peak <= 0) throw SfxError("the recipe makes no sound");
    // A peak of -3 dB is 0.708 of full scale, so a mix whose loudest sample is 1.4 is scaled by
    // about 0.506.
    const double gain = std::pow(10.0, recipe.peakDb / 20) / peak;
    for (float& x : pcm.samples) x = static_cast<float>(x * gain);
    return pcm;
}

}  // namespace qv::sfx
