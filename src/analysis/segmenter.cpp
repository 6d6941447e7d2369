#include "analysis/segmenter.h"

#include <algorithm>
#include <cmath>

namespace qv::game {

void Segmenter::Init() {
    lastDif = 0;
    increaseStart = increaseEnd = decreaseStart = decreaseEnd = 0;
    increaseDetected = decreaseDetected = false;
    _changes.clear();
    _changeIndices.clear();
}

void Segmenter::Init(const std::vector<int>& changeIndices, const std::map<int, float>& changes) {
    _changeIndices = changeIndices;
    _changes = changes;
}

void Segmenter::record(int frame, float value) {
    if (_changes.contains(frame)) return;  // the first change at a frame stays
    _changes[frame] = value;
    // A fall that began inside a longer rise ends first but lies later, so
    // keep the list sorted for the binary searches of the queries.
    _changeIndices.insert(std::upper_bound(_changeIndices.begin(), _changeIndices.end(), frame),
                          frame);
}

// The frame j in [from, to) with the largest rising (or most falling) step
// s[j + 1] - s[j], the first of equal steps; `from` when no step qualifies.
int Segmenter::steepest(int from, int to, bool rising) const {
    auto s = analysis.magnitudeSmooth();
    int pos = from;
    float best = 0;
    for (int j = from; j < to; ++j) {
        const float step = s[j + 1] - s[j];
        if (rising ? step > best : step < best) {
            best = step;
            pos = j;
        }
    }
    return pos;
}

void Segmenter::DetectChanges(int i) {
    auto avg = analysis.magnitudeAvg();
    if (i < 0 || i + 1 >= int(avg.size())) return;
    const float d = avg[i + 1] - avg[i];
    auto distance = [&](int from) {
        const float dy = avg[i] - avg[from];
        const float dx = 0.1f * float(i) - 0.1f * float(from);
        return std::sqrt(dy * dy + dx * dx);
    };

    if (d >= 0.05f && lastDif < 0.05f && !increaseDetected) {
        increaseStart = i;
        increaseDetected = true;
    }
    if (d <= -0.08f && lastDif > -0.08f && !decreaseDetected) {
        decreaseStart = i;
        decreaseDetected = true;
    }
    if (d < 0.04f && lastDif > 0.04f && increaseDetected) {
        const float limit = d > -0.04f ? 12.0f : 22.0f;  // 22: turned straight into a fall
        increaseEnd = i;
        increaseDetected = false;
        const int pos = steepest(increaseStart, i, true);
        if (distance(increaseStart) > limit) record(pos, avg[i]);
    }
    if (d > -0.04f && lastDif < -0.04f && decreaseDetected) {
        const float limit = d < 0.04f ? 15.0f : 22.0f;  // 22: turned straight into a rise
        decreaseEnd = i;
        decreaseDetected = false;
        const int pos = steepest(decreaseStart, i, false);
        if (distance(decreaseStart) > limit) record(pos, -avg[i]);
    }
    lastDif = d;
}

int Segmenter::NextChangeIndex(int frame) const {
    if (_changeIndices.empty()) return 0;
    auto it = std::lower_bound(_changeIndices.begin(), _changeIndices.end(), frame);
    return it == _changeIndices.end() ? _changeIndices.back() : *it;
}

int Segmenter::PrevChangeIndex(int frame) const {
    if (_changeIndices.empty()) return 0;
    auto it = std::lower_bound(_changeIndices.begin(), _changeIndices.end(), frame);
    return it == _changeIndices.begin() ? _changeIndices.front() : *(it - 1);
}

float Segmenter::NextChange(int frame) const {
    if (_changeIndices.empty()) return 0;
    auto it = _changes.find(NextChangeIndex(frame));
    return it == _changes.end() ? 0.0f : it->second;
}

float Segmenter::PrevChange(int frame) const {
    if (_changeIndices.empty()) return 0;
    auto it = _changes.find(PrevChangeIndex(frame));
    return it == _changes.end() ? 0.0f : it->second;
}

bool Segmenter::IsChange(int frame) const {
    return !_changeIndices.empty() && NextChangeIndex(frame) == frame;
}

}  // namespace qv::game
