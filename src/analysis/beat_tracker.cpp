/*
 * Turns flux samples into a list of beats. TrackBeat fills the signal window, posts copies of it
 * to FindBeat and runs the clock; FindBeat sends back a beat length and a small clock correction,
 * and AddBeat records a beat when the clock wraps. FillStart and FillEnd then extend the list with
 * its commonest beat length. The queries bisect beatIndices_, so it must stay in ascending order,
 * and each frame in it needs an entry in beats_.
 */
#include "analysis/beat_tracker.h"

#include <algorithm>
#include <cmath>

#include "analysis/diy_util.h"

namespace qv::game {
namespace {

constexpr int stretchedLength = 1200;  // 300 inner samples stretched four times
constexpr int lagCount = 600;

// Nearest integer, halves to even (the default rounding mode).
float roundHalfEven(float x) {
    return std::nearbyint(x);
}

// The most frequent value (exact equality), the earliest seen on ties.
float modeLength(const std::map<int, Beat>& beats, const std::vector<int>& frames, std::size_t from,
                 std::size_t to) {
    std::vector<std::pair<float, int>> counts;
    for (std::size_t i = from; i < to; ++i) {
        float length = beats.at(frames[i]).length;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == length; });
        if (it == counts.end())
            counts.emplace_back(length, 1);
        else
            ++it->second;
    }
    float mode = 0;
    int best = 0;
    for (const auto& [length, count] : counts)
        if (count > best) {
            best = count;
            mode = length;
        }
    return mode;
}

}  // namespace

void BeatTracker::Init(float frameLength) {
    // Must come before stateMutex_ is taken: a running search needs that mutex to finish, so
    // waiting for it under the lock would deadlock.
    searches_.Discard();
    frameLength_ = frameLength;
    signalBuffer.fill(0);
    repetitionScore.fill(0);
    gapScore.fill(0);
    offsetScore.fill(0);
    beatHistogram.fill(0);
    bpmHistogram.fill(0);
    index_ = 0;
    bestRepetition = 0;
    beatIndices_.clear();
    beats_.clear();
    std::lock_guard lock(stateMutex_);
    sync = 0;
    currentBeatLength_ = 0;
}

// Replaces the list and map alone; the clock, histograms and frame length keep their values.
void BeatTracker::Init(const std::vector<int>& beatIndices, const std::map<int, Beat>& beats) {
    beatIndices_ = beatIndices;
    beats_ = beats;
}

int BeatTracker::currentBeatLength() const {
    std::lock_guard lock(stateMutex_);
    return currentBeatLength_;
}

void BeatTracker::TrackBeat(float sample) {
    std::copy(signalBuffer.begin() + 1, signalBuffer.end(), signalBuffer.begin());
    signalBuffer.back() = sample;

    std::lock_guard lock(stateMutex_);
    // The first search is posted at step 320, when the window has long been full.
    if (index_ > signalLength && index_ % beatTrackInterval == 0) {
        float syncOld = sync;
        searches_.Post([this, signal = signalBuffer, syncOld] { FindBeat(signal, syncOld); });
    }
    const int L = currentBeatLength_;
    if (L >= 6) {
        if (L >= 21 && sync > float(L)) {
            // Subtracting keeps the remainder, so whole-frame beats average to the true length:
            // with L = 50 the spacings alternate between 13 and 12 frames, 12.5 on average. The
            // clock describes the old end of the window, not the newest sample, so a wrap at step
            // 400 puts the beat at frame 95.
            sync -= float(L);
            AddBeat(index_ + 5 - signalLength, float(L) * 0.25f);
        }
        sync += 4;
    }
    index_ += 1;
}

// Doubles or halves until the spacing fits: 20 becomes 80, 100 becomes 50 and 182 becomes 45. d
// must be positive, as zero would double forever.
int BeatTracker::FoldSpacing(int d) {
    int y = d;
    while (y < 45) y *= 2;
    if (y < 91) return y;
    while (y > 181) y /= 2;
    return y / 2;
}

void BeatTracker::RepetitionScores(const float* stretched) {
    // Summed lag by lag in order of q, as a plain loop would, but with q
    // outside so that the 600 sums advance together. Past the signal's end
    // the padding is zero and adds nothing.
    std::array<float, lagCount> sums{};
    for (int q = 0; q < stretchedLength; ++q) {
        const float x = stretched[q];
        const float* ahead = stretched + q;
        for (int l = 0; l < lagCount; ++l) sums[l] += x * ahead[l];
    }
    // Lag l has only 1200 - l overlapping pairs, and dividing by that keeps long and short lags
    // comparable. The factor of ten cancels when FindBeat divides by the best score.
    for (int l = 0; l < lagCount; ++l)
        repetitionScore[l] = 10.0f * sums[l] / float(stretchedLength - l);
}

// Mean score at the multiples of the gap: a gap of 100 averages lags 100, 200, 300, 400 and 500. A
// true beat length scores well at all of them.
float BeatTracker::GapScore(int gap) const {
    float sum = 0;
    int count = 0;
    for (int lag = gap; lag < lagCount; lag += gap) {
        sum += repetitionScore[lag];
        ++count;
    }
    return count > 0 ? sum / float(count) : 0.0f;
}

// Sums the signal at every gap-th value from the offset on, which is largest when the steps land
// on the beats.
float BeatTracker::OffsetScore(const float* stretched, int offset, int gap) const {
    float sum = 0;
    for (int q = 0; q <= stretchedLength - 1 - offset; q += gap) sum += stretched[offset + q];
    return sum / float((stretchedLength - offset) / gap);
}

void BeatTracker::FindBeat(Signal signal, float syncOld) {
    const int previousLength = currentBeatLength();  // only searches change it

    DIYUtil::Smooth(signal, 4);
    DIYUtil::Smooth(signal, 4);
    std::fill(signal.begin(), signal.begin() + 5, 0.0f);
    std::fill(signal.end() - 5, signal.end(), 0.0f);
    auto stretchedView = DIYUtil::StretchArray(std::span<const float>(signal.data() + 5, 300), 4);
    // Zero padding past the end lets every lag read a full stretch.
    std::array<float, stretchedLength + lagCount> stretched{};
    std::copy(stretchedView.begin(), stretchedView.end(), stretched.begin());

    RepetitionScores(stretched.data());
    // Very short lags tend to score high because neighbouring values are alike, so the search for
    // the best starts at 40.
    bestRepetition = 40;
    for (int l = 40; l <= 594; ++l)
        if (repetitionScore[l] > repetitionScore[bestRepetition]) bestRepetition = l;
    // If all scores are zero, the division yields NaN. Comparisons with NaN are false, so no lag
    // becomes a peak and bestGap stays 45.
    const float best = repetitionScore[bestRepetition];
    for (float& score : repetitionScore) score /= best;

    for (int g = 45; g <= 179; ++g) gapScore[g] = GapScore(g);
    int bestGap = 45;
    for (int g = 45; g <= 178; ++g)
        if (gapScore[g] > gapScore[bestGap]) bestGap = g;

    peaks.clear();
    // Until the current length has gathered seven votes, a lower threshold lets more lags vote.
    // Before the first search the length is 0, a bin that gets no votes.
    const float th = beatHistogram[previousLength] < 7 ? 0.25f : 0.425f;
    for (int l = 1; l <= 594; ++l) {
        // Folds the lag into 45..179, the range where gapScore is filled: 400 becomes 100. Below
        // 45 it stays zero, so for k under 90 the half is chosen only when k's own score is
        // negative.
        int k = l;
        while (k < 45) k *= 2;
        while (k > 179) k /= 2;
        const int g = gapScore[k / 2] > gapScore[k] ? k / 2 : k;
        if (repetitionScore[l] > repetitionScore[l + 1] &&
            repetitionScore[l] * std::max(0.0f, gapScore[g]) > th &&
            repetitionScore[l] > repetitionScore[l - 1])
            peaks.push_back(l);
    }
    // With no peak, the best lag still counts if half or twice that lag also repeats strongly.
    if (peaks.empty()) {
        if (repetitionScore[bestRepetition / 2] > 0.75f)
            peaks.push_back(bestRepetition);
        else if (bestRepetition * 2 < lagCount && repetitionScore[bestRepetition * 2] > 0.75f)
            peaks.push_back(bestRepetition);
    }
    // With no beat length yet, the best gap has to serve: 60 gives 60, 150 gives 75 and 45 gives
    // 90.
    if (peaks.empty() && previousLength <= 5) {
        int x = bestGap;
        while (x < 90) x *= 2;
        if (x == 90) {
            peaks.push_back(90);
        } else {
            while (x > 181) x /= 2;
            peaks.push_back(x / 2);
        }
    }
    // The leading 0 makes the first peak's distance from lag 0 vote as well: peaks 50, 101 and 150
    // vote for 50, 51 and 49.
    peaks.insert(peaks.begin(), 0);
    for (std::size_t i = 1; i < peaks.size(); ++i) {
        const int d = peaks[i] - peaks[i - 1];
        if (d >= 4) beatHistogram[FoldSpacing(d)] += 1;
    }

    // Votes only fall into 45..90, so L = 1 means there are none yet. Ties go to the shorter
    // length.
    int L = 1;
    for (int bin = 2; bin <= 90; ++bin)
        if (beatHistogram[bin] > beatHistogram[L]) L = bin;
    // Old votes fade so that a new tempo can take over: 16 becomes 7, 10 becomes 3, and 7 or less
    // becomes 0.
    if (beatHistogram[L] > 15)
        for (float& vote : beatHistogram) vote = std::clamp(vote - 7.0f, 0.0f, 7.0f);

    for (int o = 0; o < 100; ++o) offsetScore[o] = OffsetScore(stretched.data(), o, L);
    int bestOffset = 0;
    for (int o = 1; o <= 98; ++o)
        if (offsetScore[o] > offsetScore[bestOffset] && offsetScore[o] > offsetScore[o + 1] &&
            offsetScore[o] > offsetScore[o - 1])
            bestOffset = o;

    // What the clock should read at the window's start: with L = 50 and the first beat 30 quarter
    // frames in, 20 have already passed.
    const float target = float(L - bestOffset % L);
    const float d = target - syncOld;
    float correction = 0;
    // The clock is circular, so beyond half a beat the shorter way is the other direction: with L
    // = 50, target 48 and clock 2, it steps back by 2.
    if (std::fabs(d) > float(L) * 0.5f)
        correction = d > 0 ? -2.0f : 2.0f;
    else if (d > 2)
        correction = 2.0f;
    else if (d < -2)
        correction = -2.0f;

    std::lock_guard lock(stateMutex_);
    currentBeatLength_ = L;
    // Added to the clock as it stands now, because the frame step may have moved it on since
    // syncOld was taken.
    sync += correction;
}

void BeatTracker::AddBeat(int frame, float length) {
    beatIndices_.push_back(frame);
    const int count = int(beatIndices_.size());
    float bpm;
    if (count < 2) {
        bpm = 60.0f / (length * frameLength_);
    } else {
        float sum = 0;
        int spacings = 0;
        // Averages up to eleven recent spacings, since single ones are rounded to whole frames.
        for (int p = std::max(1, count - 11); p <= count - 1; ++p) {
            sum += float(beatIndices_[p] - beatIndices_[p - 1]);
            ++spacings;
        }
        const float mean = sum / float(spacings);
        bpm = 60.0f / (mean * frameLength_);
    }
    const int rounded = int(std::clamp(roundHalfEven(bpm), 0.0f, 199.0f));
    bpmHistogram[rounded] += 1;
    int best = 0;
    for (int b = 1; b < int(bpmHistogram.size()); ++b)
        if (bpmHistogram[b] > bpmHistogram[best]) best = b;
    // Once a tempo has 21 entries, every bin loses ten, so a later change of tempo can win within
    // a reasonable time.
    if (bpmHistogram[best] >= 21)
        for (int& c : bpmHistogram) c = std::max(0, c - 10);
    beats_[frame] = Beat{length, float(best), frame};
}

// Drops the beats before the first one of the commonest length, then lays beats of that length
// back toward frame 0. Fewer than ten beats are left as they are.
void BeatTracker::FillStart() {
    const std::size_t count = beatIndices_.size();
    if (count < 10) return;
    const std::size_t head = std::min<std::size_t>(20, count);
    const float mode = modeLength(beats_, beatIndices_, 0, head);
    if (mode < 1) return;
    int first = beatIndices_.front();
    for (std::size_t i = 0; i < head; ++i)
        if (beats_.at(beatIndices_[i]).length == mode) {
            first = beatIndices_[i];
            break;
        }
    auto keep = std::lower_bound(beatIndices_.begin(), beatIndices_.end(), first);
    for (auto it = beatIndices_.begin(); it != keep; ++it) beats_.erase(*it);
    beatIndices_.erase(beatIndices_.begin(), keep);

    const float bpm = beats_.at(beatIndices_.back()).bpm;
    if (mode >= float(first)) return;
    std::vector<int> before;
    // pos stays fractional so that rounding does not add up: from 40 with a length of 12.5 it
    // passes 27.5, 15 and 2.5, giving frames 28, 15 and 2.
    float pos = float(first);
    do {
        pos -= mode;
        const int f = int(roundHalfEven(pos));
        before.push_back(f);
        beats_[f] = Beat{mode, bpm, f};
    } while (pos > mode);
    // The frames were collected backwards, so they go in reversed to keep the list ascending.
    beatIndices_.insert(beatIndices_.begin(), before.rbegin(), before.rend());
}

// The clock places beats about 305 frames behind the newest sample, so the clip's tail has none
// until this adds them.
void BeatTracker::FillEnd() {
    const std::size_t count = beatIndices_.size();
    if (count < 40) return;
    const float mode = modeLength(beats_, beatIndices_, count - 30, count);
    const int last = beatIndices_.back();
    const int n = int(float(index_ - last) / mode);
    if (n < 2) return;
    const int step = int(mode);
    for (int k = 1; k <= n - 1; ++k) AddBeat(last + k * step, mode);
}

int BeatTracker::NextBeatIndex(int frame) const {
    if (beatIndices_.empty()) return 0;
    auto it = std::lower_bound(beatIndices_.begin(), beatIndices_.end(), frame);
    return it == beatIndices_.end() ? beatIndices_.back() : *it;
}

// Strictly before the frame, while NextBeatIndex accepts the frame itself. Outside the beats, both
// return the nearest end.
int BeatTracker::PrevBeatIndex(int frame) const {
    if (beatIndices_.empty()) return 0;
    auto it = std::lower_bound(beatIndices_.begin(), beatIndices_.end(), frame);
    return it == beatIndices_.begin() ? beatIndices_.front() : *(it - 1);
}

Beat BeatTracker::NextBeat(int frame) const {
    if (beatIndices_.empty()) return Beat{};
    return beats_.at(NextBeatIndex(frame));
}

Beat BeatTracker::PrevBeat(int frame) const {
    if (beatIndices_.empty()) return Beat{};
    return beats_.at(PrevBeatIndex(frame));
}

float BeatTracker::BeatTimer(float position) const {
    // Rounding up matters: with beats at 10 and 20, position 10.5 rounded down would take 10 as
    // the next beat. Position 12.5 gives 0.25.
    const int c = int(std::ceil(position));
    const int n = NextBeatIndex(c);
    const int p = PrevBeatIndex(c);
    if (n == p) return 0;
    return 1.0f - (float(n) - position) / float(n - p);
}

int BeatTracker::IsBeat(int frame, float min) const {
    if (beatIndices_.empty()) return 0;
    const int n = NextBeatIndex(frame);
    const int p = PrevBeatIndex(frame);
    const Beat& b = beats_.at(p);
    const int d = n - frame;
    const int g = n - p;
    if (d == 0) return 1;
    if (b.length * 0.5f < min) return 0;
    // With beats at 100 and 112, frame 106 is the half and frames 103 and 109 are the quarters.
    // Before the first beat and after the last, g is 0 and nothing matches.
    if (d == g / 2) return 2;
    if (b.length * 0.25f < min) return 0;
    if (d == g / 4 || d == g / 4 + g / 2) return 4;
    return 0;
}

}  // namespace qv::game
