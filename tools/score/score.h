#pragma once
// A song as its text score describes it: tracks with their instruments,
// patterns of notes, sections built from patterns, and the form that strings
// sections together with the chart marks the music implies. Times inside a
// score are in ticks, kTicksPerQuarter to a quarter note.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::score {

constexpr int kTicksPerQuarter = 480;

// A parse or consistency error, with the file and line it belongs to.
class ScoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One note of a pattern, relative to the pattern's start.
struct PatternNote {
    int tick = 0;
    int length = 0;       // written length, ticks
    int pitch = 60;       // MIDI key; for drums the kit's key
    int velocity = 90;    // 1..127
    bool accent = false;  // written accent: a double note in the charts
    bool ghost = false;   // a ghost note is never charted
    float gate = 1.0f;    // part of the written length that sounds
};

struct Pattern {
    std::string name;
    std::string track;
    int length = 0;  // ticks, a whole number of bars
    std::vector<PatternNote> notes;
    int line = 0;
};

// How a track's notes pick a lane when they become chart notes.
enum class LaneRule { Contour, Drum, Alternate, Left, Right };

// Which of a track's notes the charts may use.
struct ChartHint {
    bool taps = false;          // note onsets become taps
    bool holds = false;         // long tones become holds
    std::vector<int> drumKeys;  // drum tracks: the kit keys that are charted
    float weight = 1.0f;        // priority against the other charted tracks
    LaneRule lane = LaneRule::Contour;
};

struct Track {
    std::string name;
    bool drums = false;
    int bank = 0;
    int program = 0;   // General MIDI program (0-based), or the kit number for drums
    int volume = 100;  // channel volume, 0..127
    int pan = 64;      // 0 left .. 127 right
    int reverb = 40;   // reverb send, 0..127
    int chorus = 0;    // chorus send, 0..127
    int octave = 4;    // octave of chord roots
    int velocity = 90;
    float gate = 0.95f;
    ChartHint chart;
    ChartHint hardChart;  // what the hard chart may use: the same unless the score says
    int line = 0;
};

enum class SectionKind { Intro, Verse, Chorus, Break, Bridge, Ending };

const char* sectionKindName(SectionKind kind);

// What one track plays through a section: pattern names in order, looped to
// fill the section; "-" is a bar of silence.
struct SectionPart {
    std::string track;
    std::vector<std::string> patterns;
};

struct Section {
    std::string name;
    SectionKind kind = SectionKind::Verse;
    int bars = 4;
    std::vector<SectionPart> parts;
    int line = 0;
};

// One section in the song's order, with the chart marks that belong to it.
struct FormEntry {
    std::string section;
    std::vector<std::string> actions;  // chart action tokens for the section's start: "C2", "G1"
    bool star = false;                 // a progress star near the section's end
    bool checkpoint = false;           // a revive point at the section's start
    int boss = -1;                     // -1 none; 0 a boss with the taps worked out; n taps
    int diamonds = 0;
    int bombs = 0;
    float level = 1.0f;    // velocity scale for the whole section
    int transpose = 0;     // semitones for every pitched track
    float density = 1.0f;  // chart density scale on top of the section kind's
    int line = 0;
};

struct ChartSetting {
    bool enabled = false;
    bool hard = false;        // the hard chart: tracks' hard chart hints apply
    float density = 2.0f;     // wanted playable notes per second over the charted span
    float holdBeats = 2.0f;   // shortest written note that may become a hold, in beats
    int minGapMs = 200;       // shortest time between two chart notes (doubles aside)
    float doubles = 0.05f;    // most doubles, as a share of all notes
    float holdShare = 0.12f;  // most holds, as a share of all notes
};

enum class TutorialStep { Left, Right, Alternate, Hold, Double, Mix };

struct TutorialPhase {
    TutorialStep step = TutorialStep::Left;
    int firstBar = 0;  // 0-based bar of the song
    int bars = 4;
    std::string label;
};

struct Reverb {
    double room = 0.5;
    double damp = 0.3;
    double width = 0.8;
    double level = 0.6;
};

struct Score {
    std::string file;  // for messages
    int id = 0;
    std::string name;   // file and chart name
    std::string title;  // shown to people
    int scene = 0;
    double bpm = 120.0;
    int meterBeats = 4;  // quarter-note beats of the bar; the tempo counts quarters
    std::string key;
    double swing = 0.5;  // where the off-beat falls within its pair, 0.5 = straight
    int swingUnit = 8;   // 8: swung eighths, 16: swung sixteenths
    unsigned seed = 1;
    Reverb reverb;
    double gain = 1.0;  // master gain before loudness normalisation (for headroom only)
    std::vector<Track> tracks;
    std::map<std::string, Pattern> patterns;  // key: "track/name"
    std::vector<Section> sections;
    std::vector<FormEntry> form;
    ChartSetting normal;
    ChartSetting hard;
    std::string previewSection;
    int previewOccurrence = 1;
    std::string tutorialName;
    std::vector<TutorialPhase> tutorial;

    int ticksPerBar() const { return meterBeats * kTicksPerQuarter; }
    double msPerTick() const { return 60000.0 / (bpm * kTicksPerQuarter); }
    const Track* track(const std::string& trackName) const;
    const Section* section(const std::string& sectionName) const;
    const Pattern* pattern(const std::string& trackName, const std::string& patternName) const;
};

}  // namespace qv::score
