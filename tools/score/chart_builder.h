#pragma once
// Derives a song's charts from its score: every chart note sits on a note of
// a charted track, so it lands on a sound the player hears. Taps come from
// drum and melody hits, holds from long tones, doubles from accents; the
// form's marks place stars, diamonds, checkpoints, bombs, a boss and the
// colour and camera actions.

#include <string>
#include <vector>

#include "score/chart.h"
#include "score/chart_rules.h"
#include "score/score.h"
#include "score/sequence.h"

namespace qv::score {

struct ChartBuild {
    std::vector<ChartRow> rows;
    std::vector<std::string> warnings;  // marks that could not be placed as written
};

// No chart note comes before this: the runner needs a moment to get going.
constexpr int kChartLeadInMs = 2000;

ChartBuild buildChart(const Score& score, const Sequence& sequence, const ChartSetting& setting,
                      const ChartRuleLimits& limits = {});

struct TutorialWindow {
    std::string step;
    int startMs = 0;
    int endMs = 0;
};

struct TutorialBuild {
    ChartBuild chart;
    std::vector<TutorialWindow> windows;  // when each lesson plays, for the tip table
};

// The first-run lesson on the score's music: the phases of the score's
// tutorial block, each teaching one thing on notes of the song.
TutorialBuild buildTutorialChart(const Score& score, const Sequence& sequence,
                                 const ChartRuleLimits& limits = {});

}  // namespace qv::score
