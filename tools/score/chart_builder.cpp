#include "score/chart_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace qv::score {
namespace {

// A point in the song where one or more charted notes begin.
struct Moment {
    int ms = 0;
    int tick = 0;
    int form = 0;
    double priority = 0;
    bool accent = false;
    int holdMs = 0;  // written length of the longest holdable note starting here
    int lane = 1;    // the lane the music suggests
    int pitch = -1;  // highest charted pitch, for picking melodic peaks
};

// A chosen chart note (or pair, for a double).
struct Pick {
    int ms = 0;
    int endMs = 0;  // 0 for a tap
    int lane = 1;
    bool isDouble = false;
    bool boss = false;
    int form = 0;
    int pitch = -1;
    std::string item;
    std::string action;
};

// A checkpoint keeps at least this far from every other row.
constexpr int kCheckpointClearMs = 150;

int metricStrength(int tick, int barTicks) {
    if (tick % barTicks == 0) return 4;
    if (tick % kTicksPerQuarter == 0) return 3;
    if (tick % (kTicksPerQuarter / 2) == 0) return 2;
    if (tick % (kTicksPerQuarter / 4) == 0) return 1;
    return 0;
}

// The lane a drum suggests: kicks and low toms left, snares, claps and high
// toms right; cymbals and the rest go either way.
int drumLane(int key) {
    switch (key) {
        case 35:
        case 36:
        case 41:
        case 43:
        case 45:
            return 1;
        case 37:
        case 38:
        case 39:
        case 40:
        case 47:
        case 48:
        case 50:
            return 2;
        default:
            return 0;
    }
}

// A part that only the hard chart plays and that the score weights as a
// texture (an arpeggio, a comping figure: weight 0.5 or less) is heard under
// the drums and the tune. One of its notes stands out as a hit of its own
// only where no other part struck just before it: a kick, a chord or a
// melody note that sounded less than this long ago (ms) still covers it.
constexpr double kCoverMs = 250;
constexpr float kTextureWeight = 0.5f;

// The closed and pedal hi-hat: the softest voices of a kit.
bool closedHat(int key) {
    return key == 42 || key == 44;
}

bool background(const Track& track, int key, bool hard) {
    if (!hard) return false;
    if (track.drums)
        return closedHat(key) && std::find(track.chart.drumKeys.begin(), track.chart.drumKeys.end(),
                                           key) == track.chart.drumKeys.end();
    return !track.chart.taps && track.hardChart.weight <= kTextureWeight;
}

// For each note of the sequence, whether another part struck within the
// cover time before it.
std::vector<bool> coveredNotes(const Sequence& seq) {
    std::vector<bool> covered(seq.notes.size(), false);
    // The latest attack of each track so far, and of all tracks.
    std::map<int, double> latest;
    std::size_t from = 0;
    for (std::size_t i = 0; i < seq.notes.size(); ++i) {
        const NoteEvent& e = seq.notes[i];
        // Attacks strictly before this note (notes together make one onset).
        for (; from < i && seq.notes[from].startMs < e.startMs - 1.0; ++from)
            if (!seq.notes[from].ghost) latest[seq.notes[from].track] = seq.notes[from].startMs;
        for (auto [track, ms] : latest)
            if (track != e.track && e.startMs - ms < kCoverMs) covered[i] = true;
    }
    return covered;
}

std::vector<Moment> collectMoments(const Score& score, const Sequence& seq, bool hard) {
    std::vector<Moment> moments;
    const std::vector<bool> covered = coveredNotes(seq);
    // A moment is charted when at least one of its notes is heard as a hit.
    std::vector<bool> heard;
    const int barTicks = score.ticksPerBar();
    // Per track, the previous charted pitch: melodic direction picks the lane.
    std::vector<int> lastPitch(score.tracks.size(), -1);
    std::vector<int> lastLane(score.tracks.size(), 1);
    int alternate = 1;
    std::map<int, std::size_t> byTick;
    for (std::size_t i = 0; i < seq.notes.size(); ++i) {
        const NoteEvent& e = seq.notes[i];
        const Track& track = score.tracks[static_cast<std::size_t>(e.track)];
        const ChartHint& hint = hard ? track.hardChart : track.chart;
        if (!hint.taps || e.ghost) continue;
        if (track.drums &&
            std::find(hint.drumKeys.begin(), hint.drumKeys.end(), e.pitch) == hint.drumKeys.end())
            continue;
        auto [it, fresh] = byTick.try_emplace(e.tick, moments.size());
        if (fresh) {
            Moment m;
            m.ms = static_cast<int>(std::lround(e.startMs));
            m.tick = e.tick;
            m.form = e.form;
            m.priority = -1;
            moments.push_back(m);
            heard.push_back(false);
        }
        if (!background(track, e.pitch, hard) || !covered[i]) heard[it->second] = true;
        Moment& m = moments[it->second];
        // The lane the track suggests for this note.
        const auto t = static_cast<std::size_t>(e.track);
        int lane = 1;
        switch (hint.lane) {
            case LaneRule::Left:
                lane = 1;
                break;
            case LaneRule::Right:
                lane = 2;
                break;
            case LaneRule::Drum:
                lane = drumLane(e.pitch);
                if (lane == 0) lane = alternate;
                break;
            case LaneRule::Alternate:
                lane = 3 - lastLane[t];
                break;
            case LaneRule::Contour:
                if (lastPitch[t] < 0 || e.pitch == lastPitch[t])
                    lane = 3 - lastLane[t];
                else
                    lane = e.pitch > lastPitch[t] ? 2 : 1;
                break;
        }
        if (!fresh && m.pitch >= 0 && e.pitch < m.pitch && !track.drums) {
            // A lower note of a chord: the top note keeps the lane.
        } else {
            lastLane[t] = lane;
            if (!track.drums) lastPitch[t] = e.pitch;
        }
        const double p = hint.weight + 0.9 * metricStrength(e.tick, barTicks) +
                         (e.accent ? 1.2 : 0.0) + 0.5 * e.velocity / 127.0;
        if (p > m.priority) {
            m.lane = lane;
        }
        // Notes that sound together make a stronger onset.
        m.priority = m.priority < 0 ? p : std::max(m.priority, p) + 0.3;
        m.accent = m.accent || e.accent;
        if (hint.holds) m.holdMs = std::max(m.holdMs, static_cast<int>(e.writtenMs));
        if (!track.drums) m.pitch = std::max(m.pitch, e.pitch);
        alternate = 3 - lane;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < moments.size(); ++i)
        if (heard[i]) moments[kept++] = moments[i];
    moments.resize(kept);
    std::sort(moments.begin(), moments.end(),
              [](const Moment& a, const Moment& b) { return a.ms < b.ms; });
    return moments;
}

double kindFactor(SectionKind kind) {
    switch (kind) {
        case SectionKind::Intro:
            return 0.55;
        case SectionKind::Verse:
            return 0.9;
        case SectionKind::Chorus:
            return 1.3;
        case SectionKind::Break:
            return 0.65;
        case SectionKind::Bridge:
            return 1.0;
        case SectionKind::Ending:
            return 0.8;
    }
    return 1.0;
}

// Time each lane is taken, so that two notes of a lane stay more than the
// touch window apart.
class LaneBook {
  public:
    explicit LaneBook(int windowMs) : window_(windowMs) {}

    bool fits(int lane, int start, int end) const {
        const auto& spans = lanes_[lane - 1];
        auto next = spans.upper_bound(start);
        if (next != spans.end() && next->first - end <= window_) return false;
        if (next != spans.begin()) {
            auto prev = std::prev(next);
            if (start - prev->second <= window_) return false;
        }
        return true;
    }
    // How close the nearest note of the lane comes to [start, end], ms.
    int slack(int lane, int start, int end) const {
        const auto& spans = lanes_[lane - 1];
        int best = 1 << 30;
        auto next = spans.upper_bound(start);
        if (next != spans.end()) best = std::min(best, next->first - end);
        if (next != spans.begin()) best = std::min(best, start - std::prev(next)->second);
        return best;
    }
    void add(int lane, int start, int end) { lanes_[lane - 1].emplace(start, end); }
    void remove(int lane, int start) {
        auto& spans = lanes_[lane - 1];
        if (auto it = spans.find(start); it != spans.end()) spans.erase(it);
    }
    void setEnd(int lane, int start, int end) {
        auto& spans = lanes_[lane - 1];
        if (auto it = spans.find(start); it != spans.end()) it->second = end;
    }

  private:
    int window_;
    std::multimap<int, int> lanes_[2];  // start -> end
};

class Builder {
  public:
    Builder(const Score& score, const Sequence& seq, const ChartSetting& setting,
            const ChartRuleLimits& limits, bool packLanes = false)
        : packLanes_(packLanes),
          score_(score),
          seq_(seq),
          setting_(setting),
          limits_(limits),
          book_(limits.touchWindowMs),
          beatMs_(60000.0 / score.bpm) {
        moments_ = collectMoments(score, seq, setting.hard);
    }

    ChartBuild build() {
        placeBosses();
        select();
        placeStars();
        placeActions();
        placeDiamonds();
        placeBombs();
        placeCheckpoints();
        return finish();
    }

    // Tutorial: each phase's lesson on the notes of its bars.
    TutorialBuild buildTutorial() {
        TutorialBuild out;
        const int barTicks = score_.ticksPerBar();
        for (const TutorialPhase& phase : score_.tutorial) {
            const double startMs = tickToMs(score_, double(phase.firstBar) * barTicks);
            const double endMs = tickToMs(score_, double(phase.firstBar + phase.bars) * barTicks);
            out.windows.push_back(TutorialWindow{phase.label,
                                                 static_cast<int>(std::lround(startMs)),
                                                 static_cast<int>(std::lround(endMs))});
            lesson(phase, static_cast<int>(startMs), static_cast<int>(endMs));
        }
        // Stars at the end of the second and fourth lessons, and the last note.
        std::vector<int> targets;
        for (std::size_t k : {std::size_t{1}, std::size_t{3}})
            if (k < out.windows.size()) targets.push_back(out.windows[k].endMs);
        placeStarsAt(targets);
        out.chart = finish();
        return out;
    }

  private:
    std::optional<std::size_t> pickAt(int ms) const {
        for (std::size_t i = 0; i < picks_.size(); ++i)
            if (picks_[i].ms == ms) return i;
        return std::nullopt;
    }

    bool blocked(int start, int end) const {
        for (auto [a, b] : blocked_)
            if (end >= a && start <= b) return true;
        return false;
    }

    // No other note may start within the minimum gap of this one.
    bool spaced(int ms, int gap) const {
        auto next = times_.lower_bound(ms - gap + 1);
        return next == times_.end() || *next >= ms + gap;
    }

    void addPick(const Pick& p) {
        picks_.push_back(p);
        times_.insert(p.ms);
        const int end = p.endMs > 0 ? p.endMs : p.ms;
        if (p.isDouble) {
            book_.add(1, p.ms, end);
            book_.add(2, p.ms, end);
        } else {
            book_.add(p.lane, p.ms, end);
        }
    }

    // A boss takes the whole of a marked section: one long note that is
    // tapped again and again; nothing else plays inside it.
    void placeBosses() {
        for (const SectionSpan& span : seq_.sections) {
            if (span.entry->boss < 0) continue;
            const Moment* first = nullptr;
            for (const Moment& m : moments_)
                if (m.ms >= span.startMs - 1 && m.ms < span.startMs + beatMs_) {
                    first = &m;
                    break;
                }
            if (!first) {
                warnings_.push_back(fmt::format("boss in '{}': no charted note on its first beat",
                                                span.section->name));
                continue;
            }
            const int end = static_cast<int>(std::lround(span.endMs - beatMs_));
            const double seconds = (end - first->ms) / 1000.0;
            const int taps = span.entry->boss > 0
                                 ? span.entry->boss
                                 : std::max(6, static_cast<int>(std::lround(seconds * 2)));
            Pick p;
            p.ms = first->ms;
            p.endMs = end;
            p.lane = 1;
            p.boss = true;
            p.form = span.form;
            p.action = fmt::format("L{}", taps);
            addPick(p);
            blocked_.emplace_back(p.ms - limits_.touchWindowMs - 1,
                                  end + limits_.touchWindowMs + 1);
        }
    }

    std::vector<double> quotas() const {
        std::vector<double> factor(seq_.sections.size(), 0.0);
        double weighted = 0;
        const double first = kChartLeadInMs;
        const double last = seq_.sections.back().endMs;
        for (std::size_t i = 0; i < seq_.sections.size(); ++i) {
            const SectionSpan& s = seq_.sections[i];
            if (s.entry->boss >= 0) continue;
            const double d = std::max(0.0, std::min(s.endMs, last) - std::max(s.startMs, first));
            factor[i] = kindFactor(s.section->kind) * s.entry->density * d;
            weighted += factor[i];
        }
        std::vector<double> quota(factor.size(), 0.0);
        const double notes = setting_.density * (last - first) / 1000.0;
        for (std::size_t i = 0; i < factor.size(); ++i)
            quota[i] = weighted > 0 ? notes * factor[i] / weighted : 0;
        return quota;
    }

    // Greedy choice, strongest moments first: downbeats, accents and notes
    // that sound together come before off-beats, until each section has its
    // share. A moment is taken only where a lane has room for it.
    // Sections that cannot reach their share (too few notes, or no room)
    // hand what they miss to the sections that can, for a few rounds.
    void select() {
        std::vector<double> quota = quotas();
        const double total = std::accumulate(quota.begin(), quota.end(), 0.0);
        std::vector<double> count(quota.size(), 0.0);
        std::vector<bool> used(moments_.size(), false);
        for (int round = 0; round < 4; ++round) {
            selectRound(quota, count, used, total);
            const double have = std::accumulate(count.begin(), count.end(), 0.0);
            if (have >= total * 0.98) break;
            double open = 0;
            for (std::size_t i = 0; i < quota.size(); ++i)
                if (quota[i] > 0 && count[i] >= quota[i] - 1.0) open += quota[i];
            if (open <= 0) break;
            const double missing = total - have;
            for (std::size_t i = 0; i < quota.size(); ++i) {
                if (quota[i] > 0 && count[i] >= quota[i] - 1.0)
                    quota[i] += missing * quota[i] / open;
                else
                    quota[i] = count[i];
            }
        }
        std::sort(picks_.begin(), picks_.end(),
                  [](const Pick& a, const Pick& b) { return a.ms < b.ms; });
    }

    void selectRound(const std::vector<double>& quota, std::vector<double>& count,
                     std::vector<bool>& used, double total) {
        std::vector<std::size_t> order(moments_.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return moments_[a].priority > moments_[b].priority;
        });
        const int window = limits_.touchWindowMs;
        for (std::size_t idx : order) {
            if (used[idx]) continue;
            const Moment& m = moments_[idx];
            const auto f = static_cast<std::size_t>(m.form);
            if (m.ms < kChartLeadInMs || count[f] + 1 > quota[f] + 0.5) continue;
            if (blocked(m.ms, m.ms) || !spaced(m.ms, setting_.minGapMs)) continue;
            Pick p;
            p.ms = m.ms;
            p.form = m.form;
            p.pitch = m.pitch;
            // An accent with room on both lanes becomes a double.
            if (m.accent && doubles_ < setting_.doubles * total && count[f] + 2 <= quota[f] + 0.5 &&
                spaced(m.ms, window + 20) && book_.fits(1, m.ms, m.ms) &&
                book_.fits(2, m.ms, m.ms)) {
                p.isDouble = true;
                addPick(p);
                used[idx] = true;
                count[f] += 2;
                ++doubles_;
                continue;
            }
            // A long tone becomes a hold while its lane stays free to its end.
            const int holdMin = static_cast<int>(setting_.holdBeats * beatMs_);
            if (m.holdMs >= holdMin && holds_ < setting_.holdShare * total) {
                const int tail = static_cast<int>(beatMs_ / 4);
                for (int lane : {m.lane, 3 - m.lane}) {
                    int end = m.ms + m.holdMs - tail;
                    while (end - m.ms >= holdMin - tail && !book_.fits(lane, m.ms, end))
                        end -= static_cast<int>(beatMs_ / 2);
                    if (end - m.ms >= holdMin - tail && !blocked(m.ms, end) &&
                        book_.fits(lane, m.ms, end)) {
                        p.lane = lane;
                        p.endMs = end;
                        break;
                    }
                }
                if (p.endMs > 0) {
                    addPick(p);
                    used[idx] = true;
                    count[f] += 1;
                    ++holds_;
                    continue;
                }
            }
            for (int lane : laneOrder(m)) {
                if (book_.fits(lane, m.ms, m.ms)) {
                    p.lane = lane;
                    addPick(p);
                    used[idx] = true;
                    count[f] += 1;
                    break;
                }
            }
        }
    }

    // The lanes to try for a tap. The normal chart follows the music; the
    // hard chart packs notes: the lane whose neighbours come closest (but
    // not too close) first, so that strong beats gather on one lane and the
    // notes between them fit on the other.
    std::array<int, 2> laneOrder(const Moment& m) const {
        if (!packLanes_) return {m.lane, 3 - m.lane};
        const int a = book_.slack(m.lane, m.ms, m.ms);
        const int b = book_.slack(3 - m.lane, m.ms, m.ms);
        return b < a ? std::array<int, 2>{3 - m.lane, m.lane}
                     : std::array<int, 2>{m.lane, 3 - m.lane};
    }

    // One tutorial lesson: sparse notes on strong beats of its bars.
    void lesson(const TutorialPhase& phase, int startMs, int endMs) {
        const int barTicks = score_.ticksPerBar();
        const int beat = static_cast<int>(beatMs_);
        int lastMs = -100000;
        int lane = 1;
        for (const Moment& m : moments_) {
            if (m.ms < std::max(startMs, kChartLeadInMs) || m.ms >= endMs - beat / 2) continue;
            const int strength = metricStrength(m.tick, barTicks);
            Pick p;
            p.ms = m.ms;
            p.form = m.form;
            p.pitch = m.pitch;
            switch (phase.step) {
                case TutorialStep::Left:
                case TutorialStep::Right:
                    // A note every other beat, all on one side.
                    if (strength < 3 || m.ms - lastMs < 2 * beat - 5) continue;
                    p.lane = phase.step == TutorialStep::Left ? 1 : 2;
                    break;
                case TutorialStep::Alternate:
                    if (strength < 3 || m.ms - lastMs < beat - 5) continue;
                    p.lane = lane;
                    lane = 3 - lane;
                    break;
                case TutorialStep::Hold: {
                    if (m.holdMs < 2 * beat - 5 || m.ms - lastMs < beat - 5) continue;
                    p.lane = lane;
                    p.endMs = m.ms + m.holdMs - beat / 4;
                    break;
                }
                case TutorialStep::Double:
                    if (strength < 4 || m.ms - lastMs < 2 * beat - 5) continue;
                    p.isDouble = true;
                    break;
                case TutorialStep::Mix:
                    if (strength < 3 || m.ms - lastMs < beat - 5) continue;
                    if (m.holdMs >= 2 * beat - 5 && strength == 4) {
                        p.endMs = m.ms + m.holdMs - beat / 4;
                    } else if (m.accent && strength == 4) {
                        p.isDouble = true;
                    }
                    p.lane = m.lane;
                    break;
            }
            const int end = p.endMs > 0 ? p.endMs : p.ms;
            if (p.endMs > endMs) continue;
            bool fits = p.isDouble ? book_.fits(1, p.ms, end) && book_.fits(2, p.ms, end)
                                   : book_.fits(p.lane, p.ms, end);
            if (!fits && !p.isDouble) {
                p.lane = 3 - p.lane;
                fits = phase.step != TutorialStep::Left && phase.step != TutorialStep::Right &&
                       book_.fits(p.lane, p.ms, end);
            }
            if (!fits) continue;
            addPick(p);
            lastMs = end;
            if (phase.step == TutorialStep::Hold) lane = 3 - lane;
        }
        std::sort(picks_.begin(), picks_.end(),
                  [](const Pick& a, const Pick& b) { return a.ms < b.ms; });
    }

    bool plainTap(const Pick& p) const {
        return !p.isDouble && !p.boss && p.endMs == 0 && p.item.empty() && p.action.empty();
    }

    // The last note becomes a single tap: the third star.
    void makeLastASingleTap() {
        if (picks_.empty()) return;
        Pick& last = picks_.back();
        if (last.boss) {
            warnings_.push_back("the song ends on a boss: no room for the last star");
            return;
        }
        if (last.isDouble) {
            last.isDouble = false;
            book_.remove(2, last.ms);
            last.lane = 1;
        }
        if (last.endMs > 0) {
            book_.setEnd(last.lane, last.ms, last.ms);
            last.endMs = 0;
        }
    }

    void placeStarsAt(std::vector<int> targets) {
        makeLastASingleTap();
        if (picks_.empty()) return;
        const int lastMs = picks_.back().ms;
        if (targets.size() < 2) targets = {lastMs / 3, lastMs * 2 / 3};
        int previous = limits_.firstStarAfterMs;
        for (std::size_t k = 0; k < 2; ++k) {
            const int latest =
                k == 0 ? lastMs - 2 * limits_.starGapMs - 2 : lastMs - limits_.starGapMs - 1;
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i + 1 < picks_.size(); ++i) {
                const Pick& p = picks_[i];
                if (!plainTap(p) || p.ms <= previous || p.ms >= latest) continue;
                if (!best || std::abs(p.ms - targets[k]) < std::abs(picks_[*best].ms - targets[k]))
                    best = i;
            }
            if (!best) {
                warnings_.push_back(fmt::format("no note for star {}", k + 1));
                continue;
            }
            picks_[*best].item = kStar;
            previous = picks_[*best].ms + limits_.starGapMs + 1;
        }
        picks_.back().item = kStar;
    }

    void placeStars() {
        std::vector<int> targets;
        for (const SectionSpan& s : seq_.sections)
            if (s.entry->star)
                targets.push_back(static_cast<int>(std::lround(s.endMs - beatMs_ / 2)));
        if (targets.size() > 2) targets.resize(2);
        placeStarsAt(targets);
    }

    // Each section's action tokens go on its first notes, one a note; a boss
    // section's go on the notes just before the boss, which leads into it.
    void placeActions() {
        for (const SectionSpan& s : seq_.sections) {
            std::size_t next = 0;
            if (s.entry->boss >= 0) {
                std::size_t before = 0;
                while (before < picks_.size() && picks_[before].ms < s.startMs - 1) ++before;
                const std::size_t count = s.entry->actions.size();
                std::size_t k = 0;
                for (std::size_t i = before; i-- > 0 && k < count;) {
                    if (!picks_[i].action.empty() || picks_[i].boss) continue;
                    picks_[i].action = s.entry->actions[count - 1 - k];
                    ++k;
                }
                continue;
            }
            for (const std::string& token : s.entry->actions) {
                while (next < picks_.size() && (picks_[next].ms < s.startMs - 1 ||
                                                picks_[next].boss || !picks_[next].action.empty()))
                    ++next;
                if (next >= picks_.size()) {
                    warnings_.push_back(
                        fmt::format("no note for action {} in '{}'", token, s.section->name));
                    break;
                }
                picks_[next].action = token;
                ++next;
            }
        }
    }

    // Spreads `count` marks over a section: in each equal slice, the best
    // of the notes `suits` accepts by `score` (higher is better).
    template <class Suits, class Better>
    int spread(const SectionSpan& s, int count, Suits suits, Better better, const char* what,
               bool warn = true) {
        int placed = 0;
        for (int k = 0; k < count; ++k) {
            const double a = s.startMs + (s.endMs - s.startMs) * k / count;
            const double b = s.startMs + (s.endMs - s.startMs) * (k + 1) / count;
            std::optional<std::size_t> best;
            for (std::size_t i = 0; i + 1 < picks_.size(); ++i) {
                const Pick& p = picks_[i];
                if (p.ms < a || p.ms >= b || !suits(p)) continue;
                if (!best || better(p, picks_[*best])) best = i;
            }
            if (best) {
                picks_[*best].item = what;
                if (std::string_view(what) == kBomb)
                    book_.add(3 - picks_[*best].lane, picks_[*best].ms, picks_[*best].ms);
                ++placed;
            }
        }
        if (warn && placed < count)
            warnings_.push_back(
                fmt::format("'{}': {} of {} {} placed", s.section->name, placed, count,
                            std::string_view(what) == kBomb ? "bombs" : "diamonds"));
        return placed;
    }

    // Diamonds go on the melody's high points.
    void placeDiamonds() {
        for (const SectionSpan& s : seq_.sections) {
            if (s.entry->diamonds <= 0) continue;
            spread(
                s, s.entry->diamonds, [&](const Pick& p) { return plainTap(p); },
                [](const Pick& p, const Pick& q) { return p.pitch > q.pitch; }, "D");
        }
    }

    // Notes of `lane` too close to `ms` for a bomb there: indices, or none
    // when one of them may not go (a double, a hold, a marked note).
    std::optional<std::vector<std::size_t>> clearable(int lane, int ms) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < picks_.size(); ++i) {
            const Pick& q = picks_[i];
            const bool onLane = q.isDouble || q.lane == lane;
            const int end = q.endMs > 0 ? q.endMs : q.ms;
            if (!onLane || end < ms - limits_.touchWindowMs || q.ms > ms + limits_.touchWindowMs)
                continue;
            if (!plainTap(q) || i + 1 == picks_.size()) return std::nullopt;
            out.push_back(i);
        }
        return out;
    }

    void removePicks(std::vector<std::size_t> indices) {
        std::sort(indices.rbegin(), indices.rend());
        for (std::size_t i : indices) {
            const Pick& q = picks_[i];
            book_.remove(q.lane, q.ms);
            times_.erase(times_.find(q.ms));
            picks_.erase(picks_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // A bomb needs the other lane clear around its note. Where the chart is
    // dense, the fewest neighbouring taps make room.
    void placeBombs() {
        for (const SectionSpan& s : seq_.sections) {
            if (s.entry->bombs <= 0) continue;
            const int placed = spread(
                s, s.entry->bombs,
                [&](const Pick& p) { return plainTap(p) && book_.fits(3 - p.lane, p.ms, p.ms); },
                [](const Pick& p, const Pick& q) { return p.ms < q.ms; }, "B", false);
            for (int k = placed; k < s.entry->bombs; ++k) {
                std::optional<std::size_t> best;
                std::vector<std::size_t> bestClear;
                for (std::size_t i = 0; i + 1 < picks_.size(); ++i) {
                    const Pick& p = picks_[i];
                    if (p.ms < s.startMs || p.ms >= s.endMs || !plainTap(p)) continue;
                    auto clear = clearable(3 - p.lane, p.ms);
                    if (!clear) continue;
                    if (!best || clear->size() < bestClear.size()) {
                        best = i;
                        bestClear = *clear;
                    }
                }
                if (!best) {
                    warnings_.push_back(fmt::format("'{}': no room for a bomb", s.section->name));
                    break;
                }
                const int ms = picks_[*best].ms;
                removePicks(bestClear);
                const auto at = pickAt(ms);
                picks_[*at].item = kBomb;
                book_.add(3 - picks_[*at].lane, ms, ms);
            }
        }
    }

    // A revive point near the section's start, in a gap where one lane is
    // clear and no other row shares its time.
    void placeCheckpoints() {
        if (picks_.empty()) return;
        const int lastMs = picks_.back().ms;  // the last star: no checkpoint after it
        for (const SectionSpan& s : seq_.sections) {
            if (!s.entry->checkpoint) continue;
            const int target = static_cast<int>(std::lround(s.startMs));
            const int reach = static_cast<int>(score_.ticksPerBar() * score_.msPerTick() * 2);
            std::optional<std::pair<int, int>> best;  // time, lane
            // In a dense chart, taps nearest the section's start make room.
            for (int attempt = 0; attempt < 4 && !best; ++attempt) {
                for (int offset = 0; offset <= reach && !best; offset += 10) {
                    for (int t : {target - offset, target + offset}) {
                        // Clear of every row, so that it reads as its own moment.
                        if (t < kChartLeadInMs || !spaced(t, kCheckpointClearMs) || blocked(t, t))
                            continue;
                        for (int lane : {1, 2})
                            if (book_.fits(lane, t, t)) {
                                best = std::make_pair(t, lane);
                                break;
                            }
                        if (best) break;
                    }
                }
                if (best) break;
                std::optional<std::size_t> nearest;
                for (std::size_t i = 0; i + 1 < picks_.size(); ++i)
                    if (plainTap(picks_[i]) &&
                        (!nearest ||
                         std::abs(picks_[i].ms - target) < std::abs(picks_[*nearest].ms - target)))
                        nearest = i;
                if (!nearest) break;
                removePicks({*nearest});
            }
            if (!best || best->first >= lastMs) {
                warnings_.push_back(
                    fmt::format("no room for the checkpoint of '{}'", s.section->name));
                continue;
            }
            Pick p;
            p.ms = best->first;
            p.lane = best->second;
            p.form = s.form;
            p.item = kCheckpoint;
            addPick(p);
        }
        std::stable_sort(picks_.begin(), picks_.end(),
                         [](const Pick& a, const Pick& b) { return a.ms < b.ms; });
    }

    ChartBuild finish() {
        ChartBuild out;
        for (const Pick& p : picks_) {
            ChartRow row;
            row.line = p.isDouble ? 1 : p.lane;
            row.startMs = p.ms;
            row.endMs = p.endMs;
            row.item = p.item;
            row.action = p.action;
            row.condition = seq_.sections[static_cast<std::size_t>(p.form)].section->name;
            out.rows.push_back(row);
            if (p.isDouble) {
                row.line = 2;
                row.action.clear();
                out.rows.push_back(row);
            }
        }
        out.warnings = warnings_;
        return out;
    }

    bool packLanes_;
    const Score& score_;
    const Sequence& seq_;
    ChartSetting setting_;
    ChartRuleLimits limits_;
    LaneBook book_;
    double beatMs_;
    std::vector<Moment> moments_;
    std::vector<Pick> picks_;
    std::multiset<int> times_;
    std::vector<std::pair<int, int>> blocked_;
    std::vector<std::string> warnings_;
    int doubles_ = 0;
    int holds_ = 0;
};

}  // namespace

ChartBuild buildChart(const Score& score, const Sequence& sequence, const ChartSetting& setting,
                      const ChartRuleLimits& limits) {
    ChartBuild musical = Builder(score, sequence, setting, limits).build();
    if (!setting.hard) return musical;
    // The hard chart may pack its lanes instead, when that fits clearly more
    // of the music in.
    ChartBuild packed = Builder(score, sequence, setting, limits, true).build();
    return chartStats(packed.rows).playable > chartStats(musical.rows).playable * 21 / 20 ? packed
                                                                                          : musical;
}

TutorialBuild buildTutorialChart(const Score& score, const Sequence& sequence,
                                 const ChartRuleLimits& limits) {
    ChartSetting setting;
    setting.enabled = true;
    return Builder(score, sequence, setting, limits).buildTutorial();
}

}  // namespace qv::score
