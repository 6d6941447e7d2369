#pragma once
// The score laid out in time: every note of every track at its place in the
// song, in milliseconds from the start of the audio.

#include <vector>

#include "score/score.h"

namespace qv::score {

struct NoteEvent {
    int track = 0;  // index into Score::tracks
    int tick = 0;   // written position, ticks from the song's start
    int ticks = 0;  // written length, ticks
    double startMs = 0;
    double writtenMs = 0;   // written length, ms
    double soundingMs = 0;  // how long the key is held, ms
    int pitch = 60;
    int velocity = 90;
    bool accent = false;
    bool ghost = false;
    int form = 0;  // index into Score::form
};

struct SectionSpan {
    int form = 0;
    const Section* section = nullptr;
    const FormEntry* entry = nullptr;
    int startTick = 0;
    int endTick = 0;
    double startMs = 0;
    double endMs = 0;
};

struct Sequence {
    std::vector<NoteEvent> notes;  // ordered by start, then track
    std::vector<SectionSpan> sections;
    double endMs = 0;  // end of the last section
};

Sequence sequenceScore(const Score& score);

// A written position in ms, swing applied.
double tickToMs(const Score& score, double tick);

}  // namespace qv::score
