/*
 * Tests a chart against its rules and sums it up in counts. The checker first looks at rows one at
 * a time and notes where the stars are, then compares rows with each other: star spacing, rows
 * inside bosses, times shared with checkpoints, and the gaps within both lanes. A broken rule is
 * recorded and the checks go on, so later steps cannot assume that earlier ones passed. Problems
 * therefore come out grouped by check, not sorted by time. The statistics are a separate pass that
 * does not need the checker to have run.
 */
#include "score/chart_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace qv::score {
namespace {

// A token is one letter and an optional whole number, e.g. "C2", "G", "L12".
bool validToken(const std::string& action, char& letter) {
    // An empty action is valid and leaves letter as the caller set it, so the caller has to
    // initialise it.
    if (action.empty()) return true;
    // Set before the checks below, so a rejected token still hands its first character back: "Lx"
    // fails here, yet the caller sees 'L' and can test the boss rule too.
    letter = action[0];
    if (letter != 'C' && letter != 'G' && letter != 'S' && letter != 'L') return false;
    if (action.size() == 1) return letter != 'L' && letter != 'S';  // these need their number
    int n = 0;
    const char* first = action.data() + 1;
    const char* last = action.data() + action.size();
    const auto r = std::from_chars(first, last, n);
    // Requiring the parse to stop at the very end rejects trailing text: "C2" passes, "C2G" stops
    // at 'G' and fails. A number too large for int fails through ec.
    return r.ec == std::errc() && r.ptr == last;
}

// The time one note or bomb takes up in a lane; a tap or a bomb has endMs equal to startMs.
struct Occupancy {
    int startMs;
    int endMs;
    std::size_t row;
    bool bomb;
};

}  // namespace

std::vector<ChartProblem> checkChartRules(const std::vector<ChartRow>& rows,
                                          const ChartRuleLimits& limits) {
    std::vector<ChartProblem> problems;
    auto report = [&](std::string rule, int at, std::string detail) {
        problems.push_back({std::move(rule), at, std::move(detail)});
    };
    // Returning here keeps rows.size() - 1 in the star check from wrapping round.
    if (rows.empty()) {
        report("rows", 0, "the chart has no rows");
        return problems;
    }

    std::vector<std::size_t> stars;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartRow& r = rows[i];
        if (i > 0 && r.startMs < rows[i - 1].startMs)
            report("order", r.startMs, "a row starts before the row above it");
        if (r.line < 1) report("lane", r.startMs, fmt::format("lane {} is no lane", r.line));
        if (!r.item.empty() && r.item != kDiamond && r.item != kCheckpoint && r.item != kStar &&
            r.item != kBomb)
            report("item", r.startMs, fmt::format("unknown item '{}'", r.item));
        if (r.isHold() && !r.item.empty())
            report("hold", r.startMs, fmt::format("a hold with item '{}'", r.item));
        if (r.isHold() && r.endMs < r.startMs)
            report("hold", r.startMs, "a hold that ends before it starts");
        char letter = 0;
        if (!validToken(r.action, letter))
            report("action", r.startMs, fmt::format("'{}' is not one action token", r.action));
        if (!r.action.empty() && r.item == kBomb)
            report("bomb action", r.startMs, "an action on a bomb row");
        if (letter == 'L' && !r.isHold()) report("boss", r.startMs, "a boss token on a tap");
        if (r.item == kStar) stars.push_back(i);
    }

    // The spacing checks index stars[0] to stars[2], so they run only when there are exactly
    // three.
    if (stars.size() != 3) {
        report("stars", 0, fmt::format("{} stars, not 3", stars.size()));
    } else {
        // The limit itself is still too early: with 3000, a star at 3000 is reported and one at
        // 3001 is not.
        if (rows[stars[0]].startMs <= limits.firstStarAfterMs)
            report("stars", rows[stars[0]].startMs, "the first star comes too early");
        for (std::size_t k = 1; k < 3; ++k)
            if (rows[stars[k]].startMs - rows[stars[k - 1]].startMs <= limits.starGapMs)
                report("stars", rows[stars[k]].startMs, "stars too close together");
        if (stars[2] != rows.size() - 1)
            report("stars", rows[stars[2]].startMs, "the third star is not the last row");
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartRow& boss = rows[i];
        if (!boss.isBoss()) continue;
        // All rows are scanned, not just the later ones, because a wrong order is only reported
        // above. Both ends count: for a boss from 5000 to 8000, a row at 8000 is reported and one
        // at 8001 is not.
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (j != i && rows[j].startMs >= boss.startMs && rows[j].startMs <= boss.endMs)
                report("boss", rows[j].startMs, "a row inside a boss");
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].isCheckpoint()) continue;
        // Two checkpoints at one time are reported twice, once from each side.
        for (std::size_t j = 0; j < rows.size(); ++j)
            if (j != i && rows[j].startMs == rows[i].startMs)
                report("checkpoint", rows[i].startMs, "a checkpoint shares its time with a row");
    }

    // Each lane's notes, the bomb beside every "B" row included.
    std::vector<Occupancy> lanes[2];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartRow& r = rows[i];
        lanes[r.lane() - 1].push_back({r.startMs, r.endOrStart(), i, false});
        // The bomb goes into the opposite lane: lane 1 gives index 1, lane 2 gives index 0. This
        // and the line above need lane() to be 1 or 2.
        if (r.item == kBomb) lanes[2 - r.lane()].push_back({r.startMs, r.startMs, i, true});
    }
    for (int laneIndex = 0; laneIndex < 2; ++laneIndex) {
        auto& lane = lanes[laneIndex];
        // Row order cannot be relied on here, and the bombs were added along the way. The stable
        // sort keeps entries with equal times in row order, so the reports come out the same each
        // time.
        std::stable_sort(lane.begin(), lane.end(), [](const Occupancy& a, const Occupancy& b) {
            return a.startMs < b.startMs;
        });
        for (std::size_t k = 1; k < lane.size(); ++k) {
            const Occupancy& a = lane[k - 1];
            const Occupancy& b = lane[k];
            // Measured from the end of the earlier entry. With a window of 300, a hold ending at
            // 1000 makes a note at 1300 a problem and one at 1301 fine; an overlap gives a
            // negative gap and is reported as well.
            if (b.startMs - a.endMs <= limits.touchWindowMs)
                report("lane gap", b.startMs,
                       fmt::format("{} ms after the {} before it on lane {}", b.startMs - a.endMs,
                                   a.bomb ? "bomb" : "note", laneIndex + 1));
        }
    }
    return problems;
}

ChartStats chartStats(const std::vector<ChartRow>& rows) {
    ChartStats s;
    s.rows = static_cast<int>(rows.size());
    int lastEnd = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChartRow& r = rows[i];
        // An earlier hold can outlast the final row, hence the maximum. It is taken before
        // checkpoints are skipped, so they extend the span too.
        lastEnd = std::max(lastEnd, r.endOrStart());
        if (r.isCheckpoint()) {
            ++s.checkpoints;
            continue;
        }
        ++s.playable;
        // Boss is tested before hold so that a boss row that is also a hold is counted once, as a
        // boss.
        if (r.isBoss())
            ++s.bosses;
        else if (r.isHold())
            ++s.holds;
        else
            ++s.taps;
        if (r.item == kDiamond) ++s.diamonds;
        if (r.item == kStar) ++s.stars;
        if (r.item == kBomb) ++s.bombs;
        if (!r.action.empty()) ++s.actions;
        // Only the row directly above is compared, so rows at one time have to be neighbours to
        // count.
        if (i > 0 && rows[i - 1].startMs == r.startMs && !rows[i - 1].isCheckpoint() &&
            r.item != kBomb && rows[i - 1].item != kBomb)
            ++s.doubles;
    }
    if (!rows.empty()) s.spanSeconds = (lastEnd - rows.front().startMs) / 1000.0;
    // A lone tap spans no time; the rate then stays 0 instead of dividing by zero. 120 playable
    // rows from 1000 ms to 61000 ms give 2.0.
    if (s.spanSeconds > 0) s.notesPerSecond = s.playable / s.spanSeconds;
    return s;
}

}  // namespace qv::score
