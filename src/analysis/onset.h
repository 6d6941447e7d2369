#pragma once
// One detected onset of a band: a flux peak over the band's adaptive
// threshold. A frame may hold no onset; the comparisons below take a missing
// onset (an empty optional) into account the way the chart code expects.

#include <cstdint>
#include <optional>

namespace qv::game {

struct Onset {
    std::int32_t index = 0;  // its analysis frame
    float strength = 0;      // the band's flux at that frame
    std::int32_t rank = 0;   // 0..5 against its neighbours; 0 until ranked
};

using MaybeOnset = std::optional<Onset>;

// A missing onset is below every present one.
bool OnsetLess(const MaybeOnset& left, const MaybeOnset& right);
bool OnsetGreater(const MaybeOnset& left, const MaybeOnset& right);
// A missing onset is below every number.
bool OnsetLess(const MaybeOnset& onset, float number);
bool OnsetGreater(const MaybeOnset& onset, float number);
// Its strength; 0 when missing.
float OnsetValue(const MaybeOnset& onset);

}  // namespace qv::game
