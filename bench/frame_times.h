#pragma once
// Per-frame CPU times of a frame benchmark, for its 99th percentile and median: the
// mean that the benchmark library reports hides the slow frames a player
// feels. Times are the calling thread's CPU, whatever else the machine runs.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace qv::bench {

// Seconds of CPU this thread has used.
inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The p-quantile (0 to 1) of the samples, nearest rank.
inline double percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(at, samples.size() - 1)];
}

class FrameTimes {
  public:
    // Runs one frame and keeps its CPU time (seconds).
    template <class Frame>
    double measure(Frame&& frame) {
        const double began = threadCpuSeconds();
        frame();
        const double spent = threadCpuSeconds() - began;
        samples_.push_back(spent);
        return spent;
    }
    // A frame timed by the caller (seconds of CPU).
    void add(double seconds) { samples_.push_back(seconds); }
    // "p99_cpu_ms", "median_cpu_ms" and "mean_cpu_ms" on the benchmark's counters.
    void report(benchmark::State& state) const {
        if (samples_.empty()) return;
        state.counters["p99_cpu_ms"] = percentile(samples_, 0.99) * 1e3;
        state.counters["median_cpu_ms"] = percentile(samples_, 0.5) * 1e3;
        state.counters["mean_cpu_ms"] = std::accumulate(samples_.begin(), samples_.end(), 0.0) /
                                        static_cast<double>(samples_.size()) * 1e3;
    }
    std::size_t count() const { return samples_.size(); }

  private:
    std::vector<double> samples_;
};

}  // namespace qv::bench
