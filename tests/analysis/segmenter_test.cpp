#include "analysis/segmenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv::game {
namespace {

// A band whose average line is `avg`; its smoothed magnitude follows the
// line, with its steepest step (up or down by `bump`) at `steep`.
struct Line {
    BandSeries series;
    Segmenter segmenter{AnalysisData(series)};

    explicit Line(std::vector<float> avg, int steep = -1, float bump = 5) {
        series.magnitudeAvg = avg;
        series.magnitudeSmooth = std::move(avg);
        if (steep >= 0) series.magnitudeSmooth[std::size_t(steep) + 1] += bump;
        segmenter.Init();
        for (int i = 0; i + 1 < int(series.magnitudeAvg.size()); ++i) segmenter.DetectChanges(i);
    }
};

// Flat at `from`, then a straight ramp of `frames` to `to`, then flat.
std::vector<float> ramp(float from, float to, int frames, int before = 100, int after = 100) {
    std::vector<float> v;
    for (int i = 0; i < before; ++i) v.push_back(from);
    for (int i = 0; i < frames; ++i) v.push_back(from + (to - from) * float(i + 1) / float(frames));
    for (int i = 0; i < after; ++i) v.push_back(to);
    return v;
}

TEST(Segmenter, FlatLineRecordsNothing) {
    Line line(std::vector<float>(500, 7.0f));
    EXPECT_TRUE(line.segmenter.changeIndices().empty());
    EXPECT_EQ(line.segmenter.NextChange(10), 0.0f);
    EXPECT_FALSE(line.segmenter.IsChange(0));
}

TEST(Segmenter, ClearRiseAndFallAreRecordedAtTheSteepestStep) {
    Line rise(ramp(10, 30, 100), 150);  // dist = sqrt(20^2 + 10^2) > 12
    ASSERT_EQ(rise.segmenter.changeIndices(), (std::vector<int>{150}));
    EXPECT_FLOAT_EQ(rise.segmenter.NextChange(0), 30.0f);
    EXPECT_TRUE(rise.segmenter.IsChange(150));

    Line fall(ramp(30, 10, 100), 120, -5);
    ASSERT_EQ(fall.segmenter.changeIndices(), (std::vector<int>{120}));
    EXPECT_FLOAT_EQ(fall.segmenter.PrevChange(500), -10.0f) << "falls carry a negative level";
}

TEST(Segmenter, SlowOrSmallRisesRecordNothing) {
    Line slow(ramp(10, 11.5f, 30));  // 0.05 a frame for 30 frames: dist about 3.4
    EXPECT_TRUE(slow.segmenter.changeIndices().empty());
    Line small(ramp(10, 19, 30));  // dist about 9.5 < 12
    EXPECT_TRUE(small.segmenter.changeIndices().empty());
}

TEST(Segmenter, NegativeFramesDoNothing) {
    BandSeries series;
    series.magnitudeAvg = ramp(10, 30, 100);
    series.magnitudeSmooth = series.magnitudeAvg;
    Segmenter segmenter{AnalysisData(series)};
    segmenter.Init();
    for (int i = -350; i < 0; ++i) segmenter.DetectChanges(i);
    for (int i = 0; i + 1 < int(series.magnitudeAvg.size()); ++i) segmenter.DetectChanges(i);
    EXPECT_EQ(segmenter.changeIndices().size(), 1u);
}

}  // namespace
}  // namespace qv::game
