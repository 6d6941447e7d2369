/*
 * Reads a band's onsets through the view, which falls back to one shared empty series when no band
 * is attached.
 */
#include "analysis/analysis_data.h"

namespace qv::game {

MaybeOnset AnalysisData::GetOnset(int frame) const {
    const auto& onsets = series().onsets;
    auto it = onsets.find(frame);
    if (it == onsets.end()) return std::nullopt;
    return it->second;
}

const BandSeries& AnalysisData::series() const {
    static const BandSeries empty;
    return series_ ? *series_ : empty;
}

}  // namespace qv::game
