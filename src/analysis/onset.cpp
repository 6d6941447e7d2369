/*
 * Orders onsets by strength alone, with a missing one as the lowest, so callers can compare frames
 * without testing for presence first.
 */
#include "analysis/onset.h"

namespace qv::game {

bool OnsetLess(const MaybeOnset& left, const MaybeOnset& right) {
    if (!left) return right.has_value();
    if (!right) return false;
    return left->strength < right->strength;
}

bool OnsetGreater(const MaybeOnset& left, const MaybeOnset& right) {
    if (!left) return false;
    if (!right) return true;
    return left->strength > right->strength;
}

bool OnsetLess(const MaybeOnset& onset, float number) {
    // Missing is below negative numbers too, although OnsetValue reads it as 0.
    return !onset || onset->strength < number;
}

bool OnsetGreater(const MaybeOnset& onset, float number) {
    return onset && onset->strength > number;
}

float OnsetValue(const MaybeOnset& onset) {
    return onset ? onset->strength : 0.0f;
}

}  // namespace qv::game
