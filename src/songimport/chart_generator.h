#pragma once
// Turns the beat analysis of an imported clip into a chart: one tap for each
// analysis frame where a band has a strong onset (at most one a frame, never
// closer than 0.1 s, alternating lanes when quicker than 0.3 s), then three
// checkpoints at the quarter marks and three stars (near 10 % and 40 %, and
// the last note).
//
// The steps are separate so that the import can spread them over frames;
// Generate runs them all for tools and tests. The lane draws come from a
// generator seeded by the clip's length in samples, so a file charts the same
// on every import, and a mono file as its stereo copy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/clip_analysis.h"
#include "platform/audio/audio_clip.h"
#include "songimport/note_struct.h"

namespace qv::game {

// Why a clip gets no chart: the hint key shown to the player and a line for logs.
struct ChartRefusal {
    std::string hint;
    std::string reason;
};

class ChartGenerator {
  public:
    static constexpr float DIYBeginClipTime = 3.0f;  // s; no note at or before it
    static constexpr float kMinClipSeconds = 30.0f;
    // Longest clip charted. Its analysis holds the whole clip as stereo
    // floats (about 212 MB at 44.1 kHz), so a longer one is refused before
    // it is held.
    static constexpr float kMaxClipSeconds = 600.0f;
    static constexpr float kMinOnsetStrength = 5.0f;
    static constexpr float kMinGapSeconds = 0.1f;
    static constexpr float kAlternateSeconds = 0.3f;  // quicker notes swap lanes
    static constexpr std::int32_t kCheckPointMarginMs = 30;
    // A chart needs more notes than this to get checkpoints and stars; the
    // level refuses a chart without its three stars, so a thinner one is refused here.
    static constexpr std::size_t kMinNotes = 20;
    static constexpr int kStars = 3;

    // The clip as the generator sees it: samples per channel and length in s.
    struct Clip {
        std::int64_t samples = 0;
        float length = 0;
    };

    static Clip Of(const AudioClip& clip) {
        return {clip.frames(), static_cast<float>(clip.lengthSeconds())};
    }
    // Refuses a clip shorter than 30 s or longer than 10 minutes.
    static std::optional<ChartRefusal> CheckLength(const Clip& clip);
    // Refuses a missing, empty or damaged (cut off, partly undecodable)
    // clip, and one that is too short.
    static std::optional<ChartRefusal> CheckClip(const AudioClip* clip);
    // Step 2: the notes from the onsets of the bands all, high, mid and low.
    static std::vector<noteStruct> NotesFromOnsets(const ClipAnalysis& analysis, const Clip& clip);
    // Step 3: checkpoints near the quarter, half and three-quarter marks.
    static void AddCheckPoints(std::vector<noteStruct>& notes, float length);
    // Step 4: the stars; every chart of more than 20 notes ends with three.
    static void AddStars(std::vector<noteStruct>& notes, float length);
    // Refuses a chart of 20 notes or fewer (a silent clip).
    static std::optional<ChartRefusal> CheckNotes(const std::vector<noteStruct>& notes);

    // Every step on an analysed clip: the chart, or why there is none.
    struct Result {
        std::vector<noteStruct> notes;
        std::optional<ChartRefusal> refusal;
    };
    static Result Generate(const ClipAnalysis& analysis, const Clip& clip);
};

}  // namespace qv::game
