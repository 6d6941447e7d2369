// The whole beat analysis of a decoded four-minute song: spectrum and band
// onsets of every frame, the beat searches, section changes and the fills.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "analysis/clip_analysis.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr std::size_t kFrames = std::size_t(kRate) * 240;

// A catalogue song beside the benchmark, repeated to four minutes; a
// synthetic beat over noise when the songs are not built.
qv::ClipPtr fourMinuteSong() {
    std::vector<float> song;
    const fs::path songs = fs::canonical("/proc/self/exe").parent_path() / "content/Sounds/Songs";
    if (auto clip = qv::AudioClip::loadFile((songs / "neon_avenue.ogg").string());
        clip && (*clip)->channels() == 2 && !(*clip)->samples().empty()) {
        auto source = (*clip)->samples();
        while (song.size() < kFrames * 2) song.insert(song.end(), source.begin(), source.end());
    } else {
        std::mt19937 rng(1);
        std::uniform_real_distribution<float> noise(-0.1f, 0.1f);
        song.resize(kFrames * 2);
        for (std::size_t i = 0; i < kFrames; ++i) {
            const float kick = (i % 22050) < 2000 ? 0.8f * float(2000 - i % 22050) / 2000.0f : 0.0f;
            song[2 * i] = song[2 * i + 1] = kick * std::sin(float(i) * 0.01f) + noise(rng);
        }
    }
    song.resize(kFrames * 2);
    return qv::AudioClip::fromSamples("bench", kRate, 2, std::move(song));
}

void BM_WholeSongAnalysis(benchmark::State& state) {
    const qv::ClipPtr clip = fourMinuteSong();
    for (auto _ : state) {
        qv::game::ClipAnalysis analysis;
        analysis.AnalyzeClip(clip);
        benchmark::DoNotOptimize(analysis.beatTracker().beatIndices().size());
    }
}
BENCHMARK(BM_WholeSongAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
