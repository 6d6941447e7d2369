/*
 * Flattens a score's form into one time-ordered list of notes, with the span of each section.
 * Positions stay in straight, unswung ticks throughout; swing enters only when tickToMs turns a
 * tick into milliseconds, so sorting and clipping work on the written grid. Section, track and
 * pattern names are looked up without a failure path, so they must all resolve before
 * sequenceScore runs.
 */
#include "score/sequence.h"

#include <algorithm>
#include <cmath>

namespace qv::score {

double tickToMs(const Score& score, double tick) {
    if (score.swing != 0.5) {
        // Within each pair of swung notes the off-beat moves from the middle
        // to `swing` of the pair; the pair's ends stay put.
        const double pair = score.swingUnit == 16 ? kTicksPerQuarter / 2.0 : kTicksPerQuarter;
        const double base = std::floor(tick / pair) * pair;
        const double p = tick - base;
        const double half = pair / 2;
        const double split = score.swing * pair;
        // Stretches the first half of the pair and squeezes the second. With swing 0.6 and a pair
        // of 100 ticks, 50 moves to 60 and 75 to 80.
        tick = base + (p <= half ? p * split / half : split + (p - half) * (pair - split) / half);
    }
    return tick * score.msPerTick();
}

Sequence sequenceScore(const Score& score) {
    Sequence seq;
    const int barTicks = score.ticksPerBar();
    int sectionStart = 0;
    for (std::size_t f = 0; f < score.form.size(); ++f) {
        const FormEntry& entry = score.form[f];
        const Section& section = *score.section(entry.section);
        const int sectionTicks = section.bars * barTicks;
        const int sectionEnd = sectionStart + sectionTicks;
        seq.sections.push_back(SectionSpan{static_cast<int>(f), &section, &entry, sectionStart,
                                           sectionEnd, tickToMs(score, sectionStart),
                                           tickToMs(score, sectionEnd)});
        for (const SectionPart& part : section.parts) {
            int trackIndex = 0;
            while (score.tracks[static_cast<std::size_t>(trackIndex)].name != part.track)
                ++trackIndex;
            const Track& track = score.tracks[static_cast<std::size_t>(trackIndex)];
            int at = 0;
            // The pattern list repeats until the section is full, so it must not be empty and each
            // pattern needs a positive length, or the loop cannot finish.
            for (std::size_t k = 0; at < sectionTicks; ++k) {
                const std::string& name = part.patterns[k % part.patterns.size()];
                if (name == "-") {
                    at += barTicks;
                    continue;
                }
                const Pattern& pattern = *score.pattern(part.track, name);
                for (const PatternNote& n : pattern.notes) {
                    // Stopping here instead of skipping relies on notes being in tick order.
                    if (at + n.tick >= sectionTicks) break;
                    NoteEvent e;
                    e.track = trackIndex;
                    e.tick = sectionStart + at + n.tick;
                    // A note held past the section end is cut there.
                    e.ticks = std::min(n.length, sectionTicks - at - n.tick);
                    e.startMs = tickToMs(score, e.tick);
                    // Subtracting two swung times makes the length depend on where the note sits
                    // in its pair.
                    e.writtenMs = tickToMs(score, e.tick + e.ticks) - e.startMs;
                    e.soundingMs = e.writtenMs * n.gate;
                    e.pitch = track.drums ? n.pitch : std::clamp(n.pitch + entry.transpose, 0, 127);
                    // The floor of 1 matters because MIDI treats a note-on with velocity 0 as a
                    // note-off.
                    e.velocity =
                        std::clamp(static_cast<int>(std::lround(n.velocity * entry.level)), 1, 127);
                    e.accent = n.accent;
                    e.ghost = n.ghost;
                    e.form = static_cast<int>(f);
                    seq.notes.push_back(e);
                }
                at += pattern.length;
            }
        }
        sectionStart = sectionEnd;
    }
    seq.endMs = tickToMs(score, sectionStart);
    // Notes were gathered part by part; stability keeps that order for equal tick and track.
    std::stable_sort(seq.notes.begin(), seq.notes.end(),
                     [](const NoteEvent& a, const NoteEvent& b) {
                         return a.tick != b.tick ? a.tick < b.tick : a.track < b.track;
                     });
    return seq;
}

}  // namespace qv::score
