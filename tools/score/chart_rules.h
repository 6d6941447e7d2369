#pragma once
// The rules a chart must keep for the level to play it as meant, and the
// counts that describe a chart.

#include <string>
#include <vector>

#include "score/chart.h"

namespace qv::score {

struct ChartRuleLimits {
    // A note can be touched from 150 ms before to 150 ms after its time (its
    // end, for a hold). Two notes of one lane must be further apart than that
    // whole window, or one touch reaches both.
    int touchWindowMs = 300;
    int firstStarAfterMs = 3000;  // stars come more than this after the start
    int starGapMs = 3000;         // and more than this apart
};

struct ChartProblem {
    std::string rule;  // short name of the broken rule
    int atMs = 0;
    std::string detail;
};

// Everything that is wrong with a chart; empty when it keeps every rule.
std::vector<ChartProblem> checkChartRules(const std::vector<ChartRow>& rows,
                                          const ChartRuleLimits& limits = {});

struct ChartStats {
    int rows = 0;
    int playable = 0;  // rows the player plays: all but checkpoints
    int taps = 0;
    int holds = 0;
    int doubles = 0;  // pairs of rows at one time, neither a bomb
    int diamonds = 0;
    int stars = 0;
    int checkpoints = 0;
    int bombs = 0;
    int bosses = 0;
    int actions = 0;
    double spanSeconds = 0;     // first row's start to the last row's end
    double notesPerSecond = 0;  // playable rows over the span
};

ChartStats chartStats(const std::vector<ChartRow>& rows);

}  // namespace qv::score
