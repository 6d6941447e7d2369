// Stored beat analyses (one file per imported clip in the data folder): a
// record that is read is restored into the beat tracker and the section
// detector, whose queries must then answer for every frame.
#include <cstddef>
#include <cstdint>
#include <span>

#include "analysis/analysis_cache.h"
#include "analysis/beat_tracker.h"
#include "analysis/segmenter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qv::game;
    const auto record = ParseAnalysisCache(std::span<const std::uint8_t>(data, size));
    if (!record) return 0;
    BeatTracker beats;
    beats.Init(record->beatIndices, record->beats);
    Segmenter changes{AnalysisData{}};
    changes.Init(record->changeIndices, record->changes);
    // Every frame of a short clip, and a sample of a long one.
    const int step = record->length > 4096 ? record->length / 4096 : 1;
    for (int frame = -1; frame <= record->length; frame += step) {
        (void)beats.NextBeat(frame);
        (void)beats.PrevBeat(frame);
        (void)beats.IsBeat(frame, 0.5f);
        (void)beats.BeatTimer(float(frame) + 0.5f);
        (void)changes.IsChange(frame);
        (void)changes.NextChange(frame);
        (void)changes.PrevChange(frame);
    }
    for (const BandSeries& band : record->analyses)
        for (int frame = -1; frame <= record->length; frame += step)
            (void)AnalysisData(band).GetOnset(frame);
    return 0;
}
