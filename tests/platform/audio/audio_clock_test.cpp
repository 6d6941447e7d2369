#include "platform/audio/audio_clock.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qv {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;

TEST(AudioClock, SmoothAndMonotonicUnderJitteryCallbacks) {
    // The device asks for block k at k * 512 / 48000 s, up to 3 ms late or
    // early; now and then two requests come back to back. Reading often in
    // between, the clock must never go back and must stay near the frames
    // really played.
    AudioClock clock(kRate, kBlock);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-0.003, 0.003);
    const double period = double(kBlock) / kRate;
    std::vector<double> requests;
    for (int k = 0; k < 2001; ++k) {
        const double due = k * period;
        const double at = (k % 97 == 5) ? due - period : due + jitter(random);
        requests.push_back(requests.empty() ? at : std::max(requests.back(), at));
    }
    double last = 0;
    double worst = 0;
    for (int k = 0; k < 2000; ++k) {
        clock.blockStarted(std::int64_t(k) * kBlock, kBlock, requests[k]);
        for (int r = 1; r <= 5; ++r) {
            const double t = requests[k] + (requests[k + 1] - requests[k]) * r / 6;
            const double heard = clock.heardFrame(t);
            ASSERT_GE(heard, last) << "went back at block " << k;
            last = heard;
            // The truth: frames played by then, one buffer behind the mixer.
            const double truth = t * kRate - kBlock;
            if (k > 50) worst = std::max(worst, std::abs(heard - truth));
        }
    }
    EXPECT_LT(worst, kBlock / 4.0) << "strayed from the played frames";
}

TEST(AudioClock, FollowsThePlayedFramesAndHoldsWhenTheDeviceStalls) {
    AudioClock clock(kRate, 0);
    EXPECT_EQ(clock.heardFrame(10.0), 0.0) << "nothing heard before the first block";
    const double period = double(kBlock) / kRate;
    for (int k = 0; k < 100; ++k)
        clock.blockStarted(std::int64_t(k) * kBlock, kBlock, 1.0 + k * period);
    const double t = 1.0 + 99.5 * period;
    EXPECT_NEAR(clock.heardFrame(t), 99.5 * kBlock, 1.0) << "half way through block 99";
    // No more requests: the clock stops at the end of what it was given.
    EXPECT_DOUBLE_EQ(clock.heardFrame(t + 5.0), 100.0 * kBlock);
    // The device comes back much later: the clock jumps on from there, not back.
    clock.blockStarted(100 * kBlock, kBlock, t + 10.0);
    EXPECT_DOUBLE_EQ(clock.heardFrame(t + 10.0), 100.0 * kBlock);
    EXPECT_NEAR(clock.heardFrame(t + 10.0 + period / 2), 100.5 * kBlock, 1.0);
}

}  // namespace
}  // namespace qv
