/*
 * Charts an analysed clip in passes over one list of notes. The onsets first become taps in time
 * order, then the checkpoints are inserted, and last the stars are marked on taps already there.
 * That order matters: stars are picked by index, which an insertion would shift, and a row that
 * already has an item is passed over, so a star cannot replace a checkpoint. Nothing is kept
 * between calls, so the caller carries the list from step to step.
 */
#include "songimport/chart_generator.h"

#include <array>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

namespace qv::game {
namespace {

noteStruct tap(std::int32_t line, std::int32_t start, std::string item = {},
               std::string action = {}) {
    return noteStruct{line, start, 0, std::move(item), {}, std::move(action)};
}

// The last note is left out because AddStars always makes it the closing star. Writing k + 1 <
// size, not k < size - 1, also keeps an empty list from wrapping round.
bool eligibleForStar(const std::vector<noteStruct>& notes, std::size_t k) {
    return k + 1 < notes.size() && notes[k].Item.empty();
}

// The note nearest the target (the earlier one on a tie) that may still
// become a star; notes.size() when there is none.
std::size_t nearestEligible(const std::vector<noteStruct>& notes, std::int32_t target) {
    std::size_t best = notes.size();
    std::int64_t bestDistance = 0;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        if (!eligibleForStar(notes, k)) continue;
        // Widened to 64 bits so that the difference of two 32-bit times cannot overflow.
        const std::int64_t distance = std::llabs(std::int64_t(notes[k].StartTime) - target);
        if (best == notes.size() || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// Both limits are inclusive: clips of exactly 30 s and 600 s pass.
std::optional<ChartRefusal> ChartGenerator::CheckLength(const Clip& clip) {
    if (clip.length < kMinClipSeconds)
        return ChartRefusal{"diy_tooshort", "the clip is shorter than 30 s"};
    if (clip.length > kMaxClipSeconds)
        return ChartRefusal{"diy_toolong",
                            fmt::format("the clip lasts {:.0f} s, more than {:.0f} s", clip.length,
                                        kMaxClipSeconds)};
    return std::nullopt;
}

std::optional<ChartRefusal> ChartGenerator::CheckClip(const AudioClip* clip) {
    if (!clip || clip->frames() == 0 || clip->rate() <= 0)
        return ChartRefusal{"diy_unreadable", "the file holds no sound"};
    // Tested before the length, so a cut-off file is reported as unreadable, not as too short.
    if (clip->damaged()) return ChartRefusal{"diy_unreadable", "the file is cut off or damaged"};
    return CheckLength(Of(*clip));
}

std::optional<ChartRefusal> ChartGenerator::CheckNotes(const std::vector<noteStruct>& notes) {
    if (notes.size() <= kMinNotes)
        return ChartRefusal{"diy_nobeats", "the clip has 20 or fewer clear beats"};
    return std::nullopt;
}

std::vector<noteStruct> ChartGenerator::NotesFromOnsets(const ClipAnalysis& analysis,
                                                        const Clip& clip) {
    std::vector<noteStruct> notes;
    // The frame time below divides by the sample count.
    if (clip.samples <= 0) return notes;
    const std::array<AnalysisData, 4> bands{analysis.all(), analysis.high(), analysis.mid(),
                                            analysis.low()};
    // The seed is the clip's length in samples: the same file, or its mono
    // copy, draws the same lanes on every import.
    std::mt19937 draws(static_cast<std::uint32_t>(clip.samples));
    // Notes start after 3 s, so the first one passes the gap test against 0 and draws its lane;
    // the initial lastLine never decides a lane.
    float lastTime = 0;
    std::int32_t lastLine = noteStruct::kLeft;
    const float samples = static_cast<float>(clip.samples);
    for (int i = 0; i < analysis.totalFrames(); ++i) {
        // Drawn once per frame, before any test, so a frame's draw depends on its index alone and
        // not on how many onsets came before it.
        const int r = static_cast<int>(draws() % 100);
        // 32-bit float on purpose: this rounding decides the gaps between notes.
        const float t = static_cast<float>(std::int64_t(1470) * i) / samples * clip.length;
        // The first band that passes places the note and sets lastTime to t; the gap for the other
        // bands is then 0, so they add nothing in this frame.
        for (const AnalysisData& band : bands) {
            const MaybeOnset onset = band.GetOnset(i);
            if (!onset || onset->strength <= kMinOnsetStrength) continue;
            // At 44.1 kHz a frame lasts 1/30 s, so three frames fall right on the 0.1 s limit and
            // four (0.133 s) clear it.
            if (!(t > DIYBeginClipTime && t < clip.length - 1 && t - lastTime > kMinGapSeconds))
                continue;
            std::int32_t line;
            if (t - lastTime < kAlternateSeconds)
                line = lastLine == noteStruct::kLeft ? noteStruct::kRight : noteStruct::kLeft;
            else
                line = r % 2 == 0 ? noteStruct::kLeft : noteStruct::kRight;
            notes.push_back(tap(line, static_cast<std::int32_t>(t * 1000)));
            lastTime = t;
            lastLine = line;
        }
    }
    return notes;
}

// Inserts "R" rows in place, in time order. A mark for which no wide enough gap turns up before
// the closing notes gets no checkpoint.
void ChartGenerator::AddCheckPoints(std::vector<noteStruct>& notes, float length) {
    if (notes.size() <= kMinNotes) return;
    // Seconds times 250 is a quarter of the length in ms: 120 s gives 30000, 60000 and 90000.
    const std::array<std::int32_t, 3> targets{static_cast<std::int32_t>(length * 250),
                                              static_cast<std::int32_t>(length * 500),
                                              static_cast<std::int32_t>(length * 750)};
    std::size_t next = 0;
    std::int32_t target = targets[0];
    // Starts at 1 because the previous note is read, and stops early enough to leave at least two
    // notes after a checkpoint. The size is read again on each turn because insertions make the
    // list grow.
    for (std::size_t k = 1; k + 2 < notes.size() && next < targets.size(); ++k) {
        if (notes[k].StartTime <= target) continue;
        if (notes[k].StartTime >= target + kCheckPointMarginMs &&
            notes[k - 1].StartTime <= target - kCheckPointMarginMs) {
            notes.insert(notes.begin() + std::ptrdiff_t(k), tap(noteStruct::kLeft, target, "R"));
            // k + 1 is again the note that followed the target.
            if (++next < targets.size()) target = targets[next];
        } else {
            // Too close to a neighbour, so the target moves behind this note. With target 30000
            // and notes at 29990, 30150 and 30300, it becomes 30180, which the next turn accepts
            // between the last two.
            target = notes[k].StartTime + kCheckPointMarginMs;
        }
    }
}

void ChartGenerator::AddStars(std::vector<noteStruct>& notes, float length) {
    if (notes.size() <= kMinNotes) return;
    const std::array<std::int32_t, 2> targets{static_cast<std::int32_t>(length * 100),
                                              static_cast<std::int32_t>(length * 400)};
    // The list's size stands for "no pick".
    std::array<std::size_t, 2> picks{notes.size(), notes.size()};
    std::size_t next = 0;
    for (std::size_t k = 1; k + 1 < notes.size() && next < targets.size(); ++k) {
        const std::int32_t target = targets[next];
        // Both comparisons are strict. In a 30 s clip the first target is 3000 ms and no note lies
        // before it, so the search never moves on to the second target and both are settled by the
        // nearest free note.
        if (notes[k - 1].StartTime < target && notes[k].StartTime > target) {
            const bool earlier = target - notes[k - 1].StartTime <= notes[k].StartTime - target;
            picks[next++] = earlier ? k - 1 : k;
        }
    }
    // A target on a note or before the first found none, and a pick may be a
    // checkpoint or the other star: such a target takes the nearest free note.
    for (std::size_t p = 0; p < picks.size(); ++p) {
        const bool taken = p == 1 && picks[1] == picks[0];
        if (picks[p] < notes.size() && !taken && eligibleForStar(notes, picks[p])) {
            // Marked at once, so that the second target's eligibility test already sees the first
            // star.
            notes[picks[p]].Item = "S";
            continue;
        }
        picks[p] = nearestEligible(notes, targets[p]);
        if (picks[p] < notes.size()) notes[picks[p]].Item = "S";
    }
    const std::array<const char*, 2> actions{"C2", "C3"};
    // The rows are rebuilt with only their lane and time kept; the star near 10 % gets "C2", the
    // one near 40 % "C3".
    for (std::size_t p = 0; p < picks.size(); ++p)
        if (picks[p] < notes.size())
            notes[picks[p]] = tap(notes[picks[p]].Line, notes[picks[p]].StartTime, "S", actions[p]);
    notes.back() = tap(notes.back().Line, notes.back().StartTime, "S");
}

ChartGenerator::Result ChartGenerator::Generate(const ClipAnalysis& analysis, const Clip& clip) {
    Result result;
    if ((result.refusal = CheckLength(clip))) return result;
    result.notes = NotesFromOnsets(analysis, clip);
    // Counted before the checkpoints go in, so their rows cannot lift a thin chart over the limit.
    if ((result.refusal = CheckNotes(result.notes))) {
        result.notes.clear();
        return result;
    }
    AddCheckPoints(result.notes, clip.length);
    AddStars(result.notes, clip.length);
    return result;
}

}  // namespace qv::game
