/*
 * Turns the text of a song score into a Score or throws ScoreError. The text is first cut into
 * numbered lines of words; one pass then hands each statement to a handler chosen by its first
 * word, and block statements read on to their `end`. Handlers look names up in what has been read
 * so far, so tracks must come before their patterns, patterns before the sections that play them,
 * and sections before the form. A meter line has to precede the patterns it measures. What
 * concerns the score as a whole is checked after the last line.
 */
#include "score/score_parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numeric>
#include <span>
#include <sstream>

namespace qv::score {
namespace {

// General MIDI programs in order, named the way scores write them.
constexpr std::array<std::string_view, 128> kInstruments = {
    "grand_piano",
    "bright_piano",
    "electric_grand",
    "honky_tonk",
    "electric_piano",
    "electric_piano2",
    "harpsichord",
    "clavinet",
    "celesta",
    "glockenspiel",
    "music_box",
    "vibraphone",
    "marimba",
    "xylophone",
    "tubular_bells",
    "dulcimer",
    "drawbar_organ",
    "percussive_organ",
    "rock_organ",
    "church_organ",
    "reed_organ",
    "accordion",
    "harmonica",
    "tango_accordion",
    "nylon_guitar",
    "steel_guitar",
    "jazz_guitar",
    "clean_guitar",
    "muted_guitar",
    "overdrive_guitar",
    "distortion_guitar",
    "guitar_harmonics",
    "acoustic_bass",
    "finger_bass",
    "pick_bass",
    "fretless_bass",
    "slap_bass",
    "slap_bass2",
    "synth_bass",
    "synth_bass2",
    "violin",
    "viola",
    "cello",
    "contrabass",
    "tremolo_strings",
    "pizzicato_strings",
    "harp",
    "timpani",
    "strings",
    "slow_strings",
    "synth_strings",
    "synth_strings2",
    "choir_aahs",
    "voice_oohs",
    "synth_voice",
    "orchestra_hit",
    "trumpet",
    "trombone",
    "tuba",
    "muted_trumpet",
    "french_horn",
    "brass_section",
    "synth_brass",
    "synth_brass2",
    "soprano_sax",
    "alto_sax",
    "tenor_sax",
    "baritone_sax",
    "oboe",
    "english_horn",
    "bassoon",
    "clarinet",
    "piccolo",
    "flute",
    "recorder",
    "pan_flute",
    "blown_bottle",
    "shakuhachi",
    "whistle",
    "ocarina",
    "square_lead",
    "saw_lead",
    "calliope_lead",
    "chiff_lead",
    "charang_lead",
    "voice_lead",
    "fifths_lead",
    "bass_lead",
    "new_age_pad",
    "warm_pad",
    "polysynth_pad",
    "choir_pad",
    "bowed_pad",
    "metallic_pad",
    "halo_pad",
    "sweep_pad",
    "rain_fx",
    "soundtrack_fx",
    "crystal_fx",
    "atmosphere_fx",
    "brightness_fx",
    "goblins_fx",
    "echoes_fx",
    "scifi_fx",
    "sitar",
    "banjo",
    "shamisen",
    "koto",
    "kalimba",
    "bagpipe",
    "fiddle",
    "shanai",
    "tinkle_bell",
    "agogo",
    "steel_drums",
    "woodblock",
    "taiko",
    "melodic_tom",
    "synth_drum",
    "reverse_cymbal",
    "fret_noise",
    "breath_noise",
    "seashore",
    "bird_tweet",
    "telephone",
    "helicopter",
    "applause",
    "gunshot",
};

// findNamed answers -1 for a name it lacks, so the values in these tables must not be negative.
struct NamedValue {
    std::string_view name;
    int value;
};

// The value becomes Track::program. The numbers have gaps, so kits carry them explicitly, while an
// instrument's number is its position in the table.
constexpr NamedValue kKits[] = {
    {"standard", 0}, {"room", 8},  {"power", 16}, {"electronic", 24},
    {"tr808", 25},   {"jazz", 32}, {"brush", 40}, {"orchestra", 48},
};

// Grid rows and the chart= and hard= specs share these names. A spec is split at '+' and its parts
// are tested for `taps` and `holds` first, so no drum may take those words, be called `none` or
// contain a '+'.
constexpr NamedValue kDrums[] = {
    {"kick2", 35},     {"kick", 36},      {"rim", 37},     {"snare", 38},     {"clap", 39},
    {"snare2", 40},    {"floortom", 41},  {"hat", 42},     {"floortom2", 43}, {"pedal", 44},
    {"lowtom", 45},    {"openhat", 46},   {"midtom", 47},  {"midtom2", 48},   {"crash", 49},
    {"hitom", 50},     {"ride", 51},      {"china", 52},   {"ridebell", 53},  {"tamb", 54},
    {"splash", 55},    {"cowbell", 56},   {"crash2", 57},  {"ride2", 59},     {"bongohi", 60},
    {"bongolo", 61},   {"congamute", 62}, {"congahi", 63}, {"congalo", 64},   {"timbalehi", 65},
    {"timbalelo", 66}, {"agogohi", 67},   {"agogolo", 68}, {"cabasa", 69},    {"shaker", 70},
    {"whistle", 71},   {"guiro", 73},     {"claves", 75},  {"woodhi", 76},    {"woodlo", 77},
    {"trimute", 80},   {"triangle", 81},  {"shaker2", 82}, {"jingle", 83},    {"belltree", 84},
    {"castanets", 85},
};

// A chord's suffix and its notes in semitones above the root. The intervals rise from 0, and a
// ninth is written as 14 so that it lies above the octave.
struct ChordQuality {
    std::string_view name;
    std::vector<int> intervals;
};

// The table is built on the first call and lives until the program ends, so chord() may keep a
// pointer to an entry. Each entry needs at least two intervals: the updown style starts at size()
// - 2, which would wrap round for a single note. No suffix may begin with '#' or 'b', since
// chord() takes those as accidentals of the root.
const std::vector<ChordQuality>& chordQualities() {
    static const std::vector<ChordQuality> qualities = {
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"5", {0, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"9", {0, 4, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},
        {"aug", {0, 4, 8}},
        {"mmaj7", {0, 3, 7, 11}},
    };
    return qualities;
}

// The number is the line's place in the file, for error messages. The parser stores no line
// without words, so words[0] can be read without a check.
struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// Splits a line into words: blanks separate, "double quotes" group, and a '#'
// at the start of a word begins a comment (a '#' inside a word is a sharp).
std::vector<std::string> splitWords(std::string_view text) {
    // `c#4/8 "two words" # rest` gives the words `c#4/8` and `two words`. A quote groups only at
    // the start of a word, so `name="a b"` falls apart into two. A missing closing quote takes the
    // rest of the line; i then steps past the end, which the loop conditions allow for.
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] == '#') break;
        std::string word;
        if (text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') word += text[i++];
            ++i;
        } else {
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
                word += text[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// std::from_chars takes no leading '+', so it is dropped first. The whole text must be used up:
// `12x`, an empty text and a number too big for int are all refused. `out` can have changed even
// when the result is false.
bool parseInt(std::string_view text, int& out) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The same rules as parseInt. from_chars ignores the locale, so the decimal mark is a point on
// every machine.
bool parseDouble(std::string_view text, double& out) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

int findNamed(std::span<const NamedValue> table, std::string_view name) {
    for (const NamedValue& n : table)
        if (n.name == name) return n.value;
    return -1;
}

// Reads one score, once: at_ only moves forward and run() moves the result out. Every line is
// split before the first statement is handled, and lines_ does not change after that, so the Line
// pointers that block() hands out stay valid.
class Parser {
  public:
    Parser(std::string_view text, std::string file) {
        score_.file = std::move(file);
        std::istringstream in{std::string(text)};
        std::string raw;
        int number = 0;
        while (std::getline(in, raw)) {
            // Counted before empty and comment lines are dropped, so that messages name the line
            // an editor shows.
            ++number;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            Line line{number, splitWords(raw)};
            if (!line.words.empty()) lines_.push_back(std::move(line));
        }
    }

    Score run() {
        // block() advances at_ too, so after a block statement the loop goes on behind its `end`.
        // A stray `end` out here is an unknown statement.
        while (at_ < lines_.size()) {
            const Line& line = lines_[at_++];
            const std::string& head = line.words[0];
            if (head == "song")
                song(line);
            else if (head == "scene")
                score_.scene = intAt(line, 1);
            else if (head == "tempo")
                tempo(line);
            else if (head == "meter")
                meter(line);
            else if (head == "key")
                key(line);
            else if (head == "swing")
                swing(line);
            else if (head == "seed")
                score_.seed = static_cast<unsigned>(intAt(line, 1));
            else if (head == "gain")
                score_.gain = doubleAt(line, 1);
            else if (head == "reverb")
                reverb(line);
            else if (head == "chart")
                chart(line);
            else if (head == "preview")
                preview(line);
            else if (head == "track")
                track(line);
            else if (head == "pattern")
                pattern(line);
            else if (head == "section")
                section(line);
            else if (head == "form")
                form(line);
            else if (head == "tutorial")
                tutorial(line);
            else
                fail(line, fmt::format("unknown statement '{}'", head));
        }
        // A statement that is missing altogether can only be noticed now.
        validate();
        return std::move(score_);
    }

  private:
    // Throws and never returns, so the code after a failed check may rely on what was checked, and
    // block() needs no return after its last line.
    [[noreturn]] void fail(int lineNumber, const std::string& what) const {
        throw ScoreError(fmt::format("{}:{}: {}", score_.file, lineNumber, what));
    }
    [[noreturn]] void fail(const Line& line, const std::string& what) const {
        fail(line.number, what);
    }

    // Word 0 is the one that opens the line, so arguments count from 1. The reference points into
    // the line and lasts as long as the line does.
    const std::string& wordAt(const Line& line, std::size_t i) const {
        if (i >= line.words.size()) fail(line, fmt::format("'{}' needs more words", line.words[0]));
        return line.words[i];
    }
    int intAt(const Line& line, std::size_t i) const { return toInt(line, wordAt(line, i)); }
    double doubleAt(const Line& line, std::size_t i) const {
        return toDouble(line, wordAt(line, i));
    }
    int toInt(const Line& line, std::string_view text) const {
        int v = 0;
        if (!parseInt(text, v)) fail(line, fmt::format("'{}' is not a whole number", text));
        return v;
    }
    double toDouble(const Line& line, std::string_view text) const {
        double v = 0;
        if (!parseDouble(text, v)) fail(line, fmt::format("'{}' is not a number", text));
        return v;
    }

    // key=value words from index `from` on.
    std::vector<std::pair<std::string, std::string>> options(const Line& line,
                                                             std::size_t from) const {
        // Pairs keep their written order, and repeated names are kept too, so in a handler that
        // assigns them in turn the last one wins. The split is at the first '=': `a=b=c` gives `a`
        // and `b=c`.
        std::vector<std::pair<std::string, std::string>> out;
        for (std::size_t i = from; i < line.words.size(); ++i) {
            const std::string& w = line.words[i];
            const auto eq = w.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == w.size())
                fail(line, fmt::format("expected name=value, got '{}'", w));
            out.emplace_back(w.substr(0, eq), w.substr(eq + 1));
        }
        return out;
    }

    // The body of a block: lines up to the matching "end".
    std::vector<const Line*> block(const Line& opener) {
        // Blocks do not nest: the first line that holds nothing but `end` closes the block, while
        // a line such as `end x` belongs to the body. An empty block gives an empty list, and the
        // caller decides whether that is an error.
        std::vector<const Line*> body;
        while (at_ < lines_.size()) {
            const Line& line = lines_[at_++];
            if (line.words[0] == "end" && line.words.size() == 1) return body;
            body.push_back(&line);
        }
        fail(opener, fmt::format("'{}' block has no 'end'", opener.words[0]));
    }

    void song(const Line& line) {
        // The title may hold blanks if it is quoted; without one the name serves. Only the name is
        // held to the narrow character set.
        score_.id = intAt(line, 1);
        score_.name = wordAt(line, 2);
        score_.title = line.words.size() > 3 ? line.words[3] : score_.name;
        for (char c : score_.name)
            if (!(std::islower(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
                fail(line, "a song name is lower-case letters, digits and '_'");
    }

    void tempo(const Line& line) {
        score_.bpm = doubleAt(line, 1);
        // msPerTick() divides by the tempo, so zero has to be kept out.
        if (score_.bpm < 40 || score_.bpm > 300) fail(line, "tempo must lie in 40..300");
    }

    void meter(const Line& line) {
        const std::string& m = wordAt(line, 1);
        const auto slash = m.find('/');
        // `3/4` gives 3 beats, or 1440 ticks to the bar. `6/8` is refused, because a bar is
        // counted in whole quarters.
        int beats = 0;
        if (slash == std::string::npos || m.substr(slash + 1) != "4" ||
            !parseInt(std::string_view(m).substr(0, slash), beats) || beats < 2 || beats > 7)
            fail(line, "meter is N/4 with N from 2 to 7");
        score_.meterBeats = beats;
    }

    void key(const Line& line) {
        // Joins the words with single blanks, so `key F# minor` needs no quotes. The text is
        // stored as written and not checked.
        std::string k;
        for (std::size_t i = 1; i < line.words.size(); ++i) k += (i > 1 ? " " : "") + line.words[i];
        score_.key = k;
    }

    void swing(const Line& line) {
        score_.swing = doubleAt(line, 1);
        if (score_.swing < 0.5 || score_.swing > 0.75) fail(line, "swing lies in 0.5..0.75");
        // Without a second number the unit stays as it was, which is eighths at first.
        if (line.words.size() > 2) {
            score_.swingUnit = intAt(line, 2);
            if (score_.swingUnit != 8 && score_.swingUnit != 16)
                fail(line, "swing unit is 8 or 16");
        }
    }

    void reverb(const Line& line) {
        for (auto& [name, value] : options(line, 1)) {
            const double v = toDouble(line, value);
            if (name == "room")
                score_.reverb.room = v;
            else if (name == "damp")
                score_.reverb.damp = v;
            else if (name == "width")
                score_.reverb.width = v;
            else if (name == "level")
                score_.reverb.level = v;
            else
                fail(line, fmt::format("unknown reverb setting '{}'", name));
        }
    }

    void chart(const Line& line) {
        const std::string& which = wordAt(line, 1);
        ChartSetting* c = which == "normal" ? &score_.normal
                          : which == "hard" ? &score_.hard
                                            : nullptr;
        if (!c) fail(line, "chart is 'normal' or 'hard'");
        *c = ChartSetting{};
        // The setting has just been reset, so a second line for the same chart starts afresh. The
        // hard chart then gets defaults of its own, such as 4 notes per second against 2 and a gap
        // of 150 ms against 200; holdShare keeps the common one.
        if (which == "hard") {
            c->hard = true;
            c->density = 4.0f;
            c->holdBeats = 1.5f;
            c->minGapMs = 150;
            c->doubles = 0.08f;
        }
        // Returns before `enabled` is set, which leaves the chart off. validate() accepts that for
        // the hard chart only.
        if (line.words.size() > 2 && line.words[2] == "off") return;
        c->enabled = true;
        for (auto& [name, value] : options(line, 2)) {
            if (name == "density")
                c->density = static_cast<float>(toDouble(line, value));
            else if (name == "holds")
                c->holdBeats = static_cast<float>(toDouble(line, value));
            else if (name == "gap")
                c->minGapMs = toInt(line, value);
            else if (name == "doubles")
                c->doubles = static_cast<float>(toDouble(line, value));
            else if (name == "holdshare")
                c->holdShare = static_cast<float>(toDouble(line, value));
            else
                fail(line, fmt::format("unknown chart setting '{}'", name));
        }
    }

    void preview(const Line& line) {
        // The section may be defined further down, so its name is checked in validate().
        score_.previewSection = wordAt(line, 1);
        if (line.words.size() > 2) score_.previewOccurrence = intAt(line, 2);
    }

    void track(const Line& line) {
        Track t;
        t.name = wordAt(line, 1);
        t.line = line.number;
        if (score_.track(t.name)) fail(line, fmt::format("track '{}' is defined twice", t.name));
        // chart=, hard= and lane= are only collected in the loop and worked out after it: the
        // specs and the default lane depend on t.drums, and kit= may stand anywhere among the
        // options.
        bool sound = false;
        std::string chartSpec;
        std::string hardSpec;
        std::string lane;
        for (auto& [name, value] : options(line, 2)) {
            if (name == "sound" || name == "program") {
                t.program = name == "program" ? toInt(line, value) : instrumentProgram(value);
                // Catches a program number out of range and, through the -1 of
                // instrumentProgram(), an unknown name.
                if (t.program < 0 || t.program > 127)
                    fail(line, fmt::format("unknown instrument '{}'", value));
                sound = true;
            } else if (name == "kit") {
                // Options act in their written order: kit= sets the bank to 128, a bank= after it
                // replaces that, and a bank= before it is lost.
                t.drums = true;
                t.bank = 128;
                t.program = findNamed(kKits, value);
                if (t.program < 0) fail(line, fmt::format("unknown drum kit '{}'", value));
                sound = true;
            } else if (name == "bank") {
                t.bank = toInt(line, value);
            } else if (name == "volume") {
                t.volume = std::clamp(toInt(line, value), 0, 127);
            } else if (name == "pan") {
                // -100 (left) .. 100 (right)
                t.pan = std::clamp(64 + toInt(line, value) * 63 / 100, 0, 127);
            } else if (name == "reverb") {
                t.reverb = std::clamp(toInt(line, value), 0, 127);
            } else if (name == "chorus") {
                t.chorus = std::clamp(toInt(line, value), 0, 127);
            } else if (name == "octave") {
                t.octave = toInt(line, value);
            } else if (name == "vel") {
                t.velocity = std::clamp(toInt(line, value), 1, 127);
            } else if (name == "gate") {
                t.gate = static_cast<float>(toDouble(line, value));
            } else if (name == "chart") {
                chartSpec = value;
            } else if (name == "hard") {
                hardSpec = value;
            } else if (name == "lane") {
                lane = value;
            } else if (name == "weight") {
                t.chart.weight = static_cast<float>(toDouble(line, value));
            } else {
                fail(line, fmt::format("unknown track setting '{}'", name));
            }
        }
        if (!sound) fail(line, "a track needs sound=NAME or kit=NAME");
        t.chart.lane = t.drums ? LaneRule::Drum : LaneRule::Contour;
        chartHint(line, t, chartSpec, t.chart);
        // The hard chart starts as a copy, weight included. With hard= the copied roles are
        // cleared first, because chartHint() only adds: `chart=taps+holds hard=taps` must leave
        // the hard chart without holds, and `hard=none` leaves it with nothing to chart.
        t.hardChart = t.chart;
        if (!hardSpec.empty()) {
            t.hardChart.taps = t.hardChart.holds = false;
            t.hardChart.drumKeys.clear();
            chartHint(line, t, hardSpec, t.hardChart);
        }
        if (lane == "contour")
            t.chart.lane = LaneRule::Contour;
        else if (lane == "drum")
            t.chart.lane = LaneRule::Drum;
        else if (lane == "alternate")
            t.chart.lane = LaneRule::Alternate;
        else if (lane == "left")
            t.chart.lane = LaneRule::Left;
        else if (lane == "right")
            t.chart.lane = LaneRule::Right;
        else if (!lane.empty())
            fail(line, fmt::format("unknown lane rule '{}'", lane));
        // The copy was made before lane= was applied, so the final rule is carried over here.
        t.hardChart.lane = t.chart.lane;
        score_.tracks.push_back(std::move(t));
    }

    // "taps", "taps+holds", or for drums the charted drums: "kick+snare".
    void chartHint(const Line& line, const Track& t, const std::string& spec,
                   ChartHint& hint) const {
        // `kick+snare` on a drum track sets taps and gives the keys 36 and 38. `taps` alone on a
        // drum track ends in the error below, as it names no drum. An empty spec or `none` leaves
        // the hint as the caller passed it.
        if (spec.empty() || spec == "none") return;
        std::stringstream parts(spec);
        std::string part;
        while (std::getline(parts, part, '+')) {
            if (part == "taps") {
                hint.taps = true;
            } else if (part == "holds") {
                if (t.drums) fail(line, "drum hits cannot be holds");
                hint.holds = true;
            } else if (t.drums && drumKey(part) >= 0) {
                hint.taps = true;
                hint.drumKeys.push_back(drumKey(part));
            } else {
                fail(line, fmt::format("unknown chart role '{}'", part));
            }
        }
        if (t.drums && hint.drumKeys.empty())
            fail(line, "a drum track charts named drums, e.g. chart=kick+snare");
        if (hint.holds && !hint.taps)
            fail(line, "a track that charts holds charts taps too (chart=taps+holds)");
    }

    // A duration such as 4, 8., 8t or 2+8, in ticks.
    int duration(const Line& line, std::string_view text) const {
        // A whole note is 1920 ticks, so `4` is 480, and `2+8` adds 960 and 240 to 1200.
        int total = 0;
        std::size_t start = 0;
        // With <= an empty last part is still looked at, so an empty text and `4+` fail in
        // parseInt instead of passing as 0 or as a quarter. After the last part start is size() +
        // 1 and the loop ends.
        while (start <= text.size()) {
            std::size_t plus = text.find('+', start);
            if (plus == std::string_view::npos) plus = text.size();
            std::string_view part = text.substr(start, plus - start);
            int dots = 0;
            bool triplet = false;
            while (!part.empty() && (part.back() == '.' || part.back() == 't')) {
                if (part.back() == '.')
                    ++dots;
                else
                    triplet = true;
                part.remove_suffix(1);
            }
            // The number must divide 1920, so that every plain value is a whole count of ticks: 3
            // is allowed and gives 640, 7 is not.
            int n = 0;
            if (!parseInt(part, n) || n <= 0 || 1920 % n != 0)
                fail(line, fmt::format("bad duration '{}'", text));
            int ticks = 1920 / n;
            // Multiplying before dividing keeps the rounding small: `8.` is 240 * 3 / 2 = 360,
            // `8..` is 420 and `8t` is 160. What does not come out even is rounded down, so `128.`
            // is 15 * 3 / 2 = 22.
            if (dots == 1) ticks = ticks * 3 / 2;
            if (dots == 2) ticks = ticks * 7 / 4;
            if (triplet) ticks = ticks * 2 / 3;
            total += ticks;
            start = plus + 1;
        }
        return total;
    }

    // "e5", "f#3", "bb" (sticky octave); returns the MIDI key.
    int pitch(const Line& line, std::string_view text, int& octave) const {
        static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        if (text.empty() || text[0] < 'a' || text[0] > 'g')
            fail(line, fmt::format("bad note '{}'", text));
        int semi = kSemis[text[0] - 'a'];
        std::size_t i = 1;
        if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
            // A "b" after the letter is a flat: "bb4" is B flat, "b4" is B.
            semi += text[i] == '#' ? 1 : -1;
            ++i;
        }
        // The octave is written back through the reference for the notes that follow: after `e5`,
        // which is 76, a plain `f` is 77.
        if (i < text.size()) {
            int o = 0;
            if (!parseInt(text.substr(i), o) || o < 0 || o > 8)
                fail(line, fmt::format("bad octave in '{}'", text));
            octave = o;
        }
        // `c4` is 12 * 5 + 0 = 60. The accidental does not change the octave number, so `cb4` is
        // 59, the B just below c4, and not the 71 of `b4`.
        return 12 * (octave + 1) + semi;
    }

    struct ChordVoice {
        std::vector<int> voicing;  // the previous chord, for smooth voice leading
    };

    // Picks the inversion of a chord nearest to the previous one, around the
    // track's octave.
    std::vector<int> voiceChord(int root, const std::vector<int>& intervals, int octave,
                                bool fixedOctave, ChordVoice& state) const {
        // These may lie above 11. The modulo further down folds them into one octave, so the ninth
        // of a C chord, 14, becomes 2 and can take any place in an inversion.
        std::vector<int> classes;
        for (int iv : intervals) classes.push_back(root + iv);
        if (fixedOctave) {
            std::vector<int> v;
            // A written octave rules out inversions: `C:4` is 60 64 67. The result is still
            // remembered, so the next chord without an octave moves on from it.
            const int base = 12 * (octave + 1) + (root % 12);
            for (int iv : intervals) v.push_back(base + iv);
            state.voicing = v;
            return v;
        }
        const int centre = 12 * (octave + 1) + 7;
        std::vector<int> best;
        double bestCost = 1e9;
        const int n = static_cast<int>(intervals.size());
        for (int inv = 0; inv < n; ++inv) {
            std::vector<int> v;
            for (int k = 0; k < n; ++k) {
                int p = classes[(inv + k) % n] % 12;
                if (v.empty()) {
                    // Puts the lowest note between centre - 8 and centre + 3, which is 59 to 70 in
                    // octave 4: a G starts as 7, becomes 55 and then 67. Later notes are raised by
                    // octaves only until they lie above the one before, so the voicing rises.
                    p += 12 * ((centre - 7 - p) / 12);
                    while (p < centre - 8) p += 12;
                } else {
                    while (p <= v.back()) p += 12;
                }
                v.push_back(p);
            }
            double cost = 0;
            const double mean = std::accumulate(v.begin(), v.end(), 0.0) / n;
            // The first chord of a voice has nothing to follow and goes nearest to the centre. C
            // in octave 4, with the centre at 67, is tried as 60 64 67, 64 67 72 and 67 72 76; the
            // second wins with a mean of 67.67.
            if (state.voicing.empty()) {
                cost = std::abs(mean - centre);
            } else {
                const double prevMean =
                    std::accumulate(state.voicing.begin(), state.voicing.end(), 0.0) /
                    static_cast<double>(state.voicing.size());
                // The cost is how far the mean moves, a light pull to the centre that keeps long
                // progressions from drifting off, and, for chords of equal size, the movement of
                // each voice. After C as 64 67 72, F becomes 65 69 72 at 1 + 0.17 + 0.75 = 1.92,
                // against 5.48 for 60 65 69.
                cost = std::abs(mean - prevMean) + 0.1 * std::abs(mean - centre);
                if (state.voicing.size() == v.size())
                    for (std::size_t k = 0; k < v.size(); ++k)
                        cost += 0.25 * std::abs(v[k] - state.voicing[k]);
            }
            // Strictly less, so between equal costs the inversion tried first stays.
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
        }
        state.voicing = best;
        return best;
    }

    // Adds a chord token's notes at `tick`, lasting `length` ticks.
    void chord(const Line& line, std::string_view head, int tick, int length, int velocity,
               bool accent, const Track& track, ChordVoice& state, Pattern& out) const {
        std::string_view style;
        // `Am7:3@arp16` is taken apart from the back: style `arp16`, octave 3, then root A and
        // quality `m7`. voice() has already cut off length and marks and passes only heads that
        // begin with A to G, which the index into kSemis relies on.
        if (auto at = head.find('@'); at != std::string_view::npos) {
            style = head.substr(at + 1);
            head = head.substr(0, at);
        }
        // Each chord starts from the track's octave; neither the octave of the notes around it nor
        // a `:3` on an earlier chord changes this value.
        int octave = track.octave;
        bool fixedOctave = false;
        if (auto colon = head.find(':'); colon != std::string_view::npos) {
            octave = toInt(line, head.substr(colon + 1));
            fixedOctave = true;
            head = head.substr(0, colon);
        }
        static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7};
        int root = kSemis[head[0] - 'A'];
        std::size_t i = 1;
        if (i < head.size() && (head[i] == '#' || head[i] == 'b')) {
            root += head[i] == '#' ? 1 : -1;
            ++i;
        }
        // Cb comes to -1 and B# to 12; this turns them into 11 and 0.
        root = (root + 12) % 12;
        const std::string_view qualityName = head.substr(i);
        const ChordQuality* quality = nullptr;
        for (const ChordQuality& q : chordQualities())
            if (q.name == qualityName) quality = &q;
        if (!quality) fail(line, fmt::format("unknown chord '{}'", head));
        const std::vector<int> notes =
            voiceChord(root, quality->intervals, octave, fixedOctave, state);
        auto add = [&](int at, int len, int p, int vel, float gate) {
            out.notes.push_back(
                PatternNote{at, len, p, std::clamp(vel, 1, 127), accent, false, gate});
        };
        if (style.empty() || style == "stab" || style == "strum") {
            const float gate = style == "stab" ? 0.35f : track.gate;
            for (std::size_t k = 0; k < notes.size(); ++k) {
                // A strum starts each note 16 ticks after the one below and shortens it by as
                // much, so that all end together: a triad starts at 0, 16 and 32. The floor of 1
                // keeps a very short chord from getting zero or negative lengths.
                const int offset = style == "strum" ? static_cast<int>(k) * 16 : 0;
                add(tick + offset, std::max(1, length - offset), notes[k], velocity, gate);
            }
            return;
        }
        // Broken chords: the style's name and its note value, e.g. arp16, pulse8.
        std::size_t digits = style.size();
        // Walks back over the digits and 't' at the end, so `arp8t` becomes `arp` with a unit of
        // 160 ticks. The note value is required, because duration() refuses an empty text. A dot
        // stops the walk at once, so `arp8.` is refused in the same way.
        while (digits > 0 && (std::isdigit(static_cast<unsigned char>(style[digits - 1])) ||
                              style[digits - 1] == 't'))
            --digits;
        const std::string_view kind = style.substr(0, digits);
        const int unit = duration(line, style.substr(digits));
        // A triad's cycle closes on the octave.
        std::vector<int> cycle = notes.size() == 3
                                     ? std::vector<int>{notes[0], notes[1], notes[2], notes[0] + 12}
                                     : notes;
        if (kind == "down") std::reverse(cycle.begin(), cycle.end());
        if (kind == "updown") {
            // Up, then back down without repeating the top or the bottom.
            const std::vector<int> up = cycle;
            // 60 64 67 72 gains 67 and 64 here, and the next round begins on 60.
            for (std::size_t k = up.size() - 2; k > 0; --k) cycle.push_back(up[k]);
        }
        if (kind == "alb") {
            const int lo = notes.front();
            const int hi = notes.back();
            const int mid = notes[notes.size() / 2];
            // 60 64 67 becomes 60 67 64 67. In a chord of four notes the third one serves as the
            // middle.
            cycle = {lo, hi, mid, hi};
        }
        if (kind != "arp" && kind != "down" && kind != "updown" && kind != "alb" && kind != "pulse")
            fail(line, fmt::format("unknown chord style '{}'", style));
        int step = 0;
        // The cycle starts anew with each chord token. The last note is cut to fit the chord, so
        // 480 ticks in units of 320 give 320 and 160. Notes that fall on a quarter, counted from
        // the chord's start and not from the bar, get 6 more velocity, the others 4 less.
        for (int at = tick; at < tick + length; at += unit, ++step) {
            const int len = std::min(unit, tick + length - at);
            const int vel = velocity + ((at - tick) % kTicksPerQuarter == 0 ? 6 : -4);
            if (kind == "pulse") {
                for (int p : notes) add(at, len, p, vel, 0.7f);
            } else {
                add(at, len, cycle[static_cast<std::size_t>(step) % cycle.size()], vel, track.gate);
            }
        }
    }

    // Where a voice of a pitched pattern has got to; its settings carry on
    // from token to token and from line to line.
    struct VoiceState {
        // Each voice begins at the pattern's start with quarter notes; pattern() replaces the
        // octave and velocity given here with the track's.
        int tick = 0;
        int length = kTicksPerQuarter;
        int octave = 4;
        int velocity = 90;
        ChordVoice chords;
    };

    // One line of a pitched pattern: note, chord and rest tokens.
    void voice(const Line& line, const Track& track, VoiceState& state, Pattern& out) const {
        // References, so that what a token changes is still in force on the pattern's next line.
        int& tick = state.tick;
        int& length = state.length;
        int& octave = state.octave;
        int& velocity = state.velocity;
        ChordVoice& chordState = state.chords;
        for (std::size_t w = 0; w < line.words.size(); ++w) {
            std::string_view token = line.words[w];
            if (token == "|") {
                // A bar line only checks the count and takes no time itself. In 4/4, three
                // quarters before it leave tick at 1440, and the message says beat 4.00.
                if (tick % score_.ticksPerBar() != 0)
                    fail(line,
                         fmt::format("bar line at beat {:.2f} of a bar",
                                     double(tick % score_.ticksPerBar()) / kTicksPerQuarter + 1.0));
                continue;
            }
            // No note, chord, group or rest begins with 'v', so this test can come first without
            // hiding one. The velocity holds until the next such token or the end of the voice.
            if (token[0] == 'v' && token.size() > 1 &&
                std::isdigit(static_cast<unsigned char>(token[1]))) {
                velocity = std::clamp(toInt(line, token.substr(1)), 1, 127);
                continue;
            }
            bool accent = false, ghost = false, staccato = false, legato = false;
            // Marks stand at the very end, behind the length, in any order: `c4/8'!`. They are
            // taken off before the length is read, and they hold for this token only, while its
            // octave and length carry on.
            while (!token.empty() &&
                   std::string_view("!?'_").find(token.back()) != std::string_view::npos) {
                switch (token.back()) {
                    case '!':
                        accent = true;
                        break;
                    case '?':
                        ghost = true;
                        break;
                    case '\'':
                        staccato = true;
                        break;
                    default:
                        legato = true;
                }
                token.remove_suffix(1);
            }
            std::string_view head = token;
            if (auto slash = token.find('/'); slash != std::string_view::npos) {
                head = token.substr(0, slash);
                // The new length also holds for the tokens after this one: `c4/8 d e` is three
                // eighths.
                length = duration(line, token.substr(slash + 1));
            }
            if (head.empty()) fail(line, fmt::format("bad token '{}'", line.words[w]));
            int vel = velocity;
            // Both marks together come to 8 less. The sum may leave 1..127 at this point; it is
            // clamped when a note is stored.
            if (accent) vel += 22;
            if (ghost) vel -= 30;
            // Staccato wins if both are written.
            const float gate = staccato ? 0.45f : legato ? 1.02f : track.gate;
            // Case tells chords from notes: `A` is a chord and `a` a single note. A rest stores
            // nothing but still moves tick on below, and its length carries on like a note's.
            if (head == "r") {
                // rest
            } else if (head[0] >= 'A' && head[0] <= 'G') {
                chord(line, head, tick, length, vel, accent, track, chordState, out);
            } else if (head[0] == '[') {
                if (head.back() != ']') fail(line, fmt::format("bad group '{}'", head));
                // `[c4,e,g]` gives 60, 64 and 67 at one tick: the pitches pass the octave along,
                // and the last one written holds after the group as well. A blank inside would
                // have split the word before it got here, and the empty entry in `[c4,]` is
                // refused by pitch().
                std::string_view inner = head.substr(1, head.size() - 2);
                std::size_t start = 0;
                while (start <= inner.size()) {
                    std::size_t comma = inner.find(',', start);
                    if (comma == std::string_view::npos) comma = inner.size();
                    const int p = pitch(line, inner.substr(start, comma - start), octave);
                    out.notes.push_back(
                        PatternNote{tick, length, p, std::clamp(vel, 1, 127), accent, ghost, gate});
                    start = comma + 1;
                }
            } else {
                const int p = pitch(line, head, octave);
                out.notes.push_back(
                    PatternNote{tick, length, p, std::clamp(vel, 1, 127), accent, ghost, gate});
            }
            tick += length;
        }
    }

    // One drum of a grid pattern: a step a character.
    int grid(const Line& line, const Track& track, int stepTicks, Pattern& out) const {
        // A row is headed by a drum's name or, for keys that have none, by the key number.
        int key = drumKey(line.words[0]);
        if (key < 0 && !parseInt(line.words[0], key))
            fail(line, fmt::format("unknown drum '{}'", line.words[0]));
        // Steps are counted on across words, and neither blanks nor '|' take time, so a row may be
        // spaced freely. With 16 steps to a 4/4 bar a step is 120 ticks, and the fifth character
        // falls on tick 480.
        int step = 0;
        for (std::size_t w = 1; w < line.words.size(); ++w) {
            for (char c : line.words[w]) {
                if (c == '|') continue;
                const int tick = step * stepTicks;
                // -1 stands for a step without a hit. Digits count in steps of 14, so 5 is a
                // velocity of 70 and 9 is 126.
                int vel = -1;
                bool accent = false, ghost = false;
                if (c == 'x')
                    vel = track.velocity;
                else if (c == 'X')
                    vel = track.velocity + 25, accent = true;
                else if (c == 'o')
                    vel = track.velocity - 35, ghost = true;
                else if (c >= '1' && c <= '9')
                    vel = 14 * (c - '0');
                else if (c != '.' && c != '-')
                    fail(line, fmt::format("'{}' is no grid step (. x X o 1-9)", c));
                if (vel > 0)
                    out.notes.push_back(PatternNote{tick, stepTicks, key, std::clamp(vel, 1, 127),
                                                    accent, ghost, 1.0f});
                ++step;
            }
        }
        return step;
    }

    void pattern(const Line& line) {
        Pattern p;
        const std::string& trackName = wordAt(line, 1);
        p.name = wordAt(line, 2);
        p.track = trackName;
        p.line = line.number;
        // The track decides how the body is read, as a drum grid or as voices. The pointer stays
        // good because no track is added while a pattern is being read.
        const Track* track = score_.track(trackName);
        if (!track) fail(line, fmt::format("pattern for unknown track '{}'", trackName));
        if (score_.pattern(trackName, p.name))
            fail(line, fmt::format("pattern '{}/{}' is defined twice", trackName, p.name));
        // Four steps to a beat, so sixteenths, unless steps= says otherwise.
        int stepsPerBar = score_.meterBeats * 4;
        int bars = 0;
        for (auto& [name, value] : options(line, 3)) {
            if (name == "steps")
                stepsPerBar = toInt(line, value);
            else if (name == "bars")
                bars = toInt(line, value);
            else
                fail(line, fmt::format("unknown pattern setting '{}'", name));
        }
        const int barTicks = score_.ticksPerBar();
        int longest = 0;
        const auto body = block(line);
        if (body.empty()) fail(line, "empty pattern");
        if (track->drums) {
            // A step must be a whole number of ticks: in 4/4 steps=12 gives 160, while 7 does not
            // divide 1920.
            if (barTicks % stepsPerBar != 0) fail(line, "steps do not divide the bar");
            int steps = -1;
            for (const Line* l : body) {
                // All rows must have the same number of steps, so a dropped character is reported
                // instead of quietly pulling the later hits of its row forward.
                const int n = grid(*l, *track, barTicks / stepsPerBar, p);
                if (steps >= 0 && n != steps)
                    fail(*l,
                         fmt::format("grid has {} steps, the pattern's first has {}", n, steps));
                steps = n;
            }
            longest = steps * (barTicks / stepsPerBar);
        } else {
            // Lines continue one voice; a line "&" starts another from the top.
            VoiceState state;
            state.octave = track->octave;
            state.velocity = track->velocity;
            for (const Line* l : body) {
                if (l->words.size() == 1 && l->words[0] == "&") {
                    // This also resets the time, the note value and the remembered chord, so the
                    // new voice does not lead its chords on from the old one.
                    state = VoiceState{};
                    state.octave = track->octave;
                    state.velocity = track->velocity;
                    continue;
                }
                voice(*l, *track, state, p);
                // Voices may differ in length; the longest one sets the pattern's.
                longest = std::max(longest, state.tick);
            }
        }
        // Rounds up: 2000 ticks in 4/4 make 2 bars. bars= may lengthen a pattern with silence but
        // not cut it, and a body that takes no time still fills one bar.
        const int wholeBars = (longest + barTicks - 1) / barTicks;
        if (bars > 0 && bars < wholeBars)
            fail(line, fmt::format("pattern is {} bars long, more than bars={}", wholeBars, bars));
        p.length = std::max(1, bars > 0 ? bars : wholeBars) * barTicks;
        // Each drum row and each voice starts from the top again, so the notes were gathered out
        // of order. std::sort is not stable: nothing may depend on the order of notes that share a
        // tick.
        std::sort(p.notes.begin(), p.notes.end(),
                  [](const PatternNote& a, const PatternNote& b) { return a.tick < b.tick; });
        // The key has to be put together just as Score::pattern() does it. p can be moved in the
        // same call, because std::move is only a cast and the key is a finished string before
        // emplace takes p over.
        score_.patterns.emplace(trackName + "/" + p.name, std::move(p));
    }

    void section(const Line& line) {
        Section s;
        s.name = wordAt(line, 1);
        s.line = line.number;
        const std::string& kind = wordAt(line, 2);
        if (kind == "intro")
            s.kind = SectionKind::Intro;
        else if (kind == "verse")
            s.kind = SectionKind::Verse;
        else if (kind == "chorus")
            s.kind = SectionKind::Chorus;
        else if (kind == "break")
            s.kind = SectionKind::Break;
        else if (kind == "bridge")
            s.kind = SectionKind::Bridge;
        else if (kind == "ending")
            s.kind = SectionKind::Ending;
        else
            fail(line, fmt::format("unknown section kind '{}'", kind));
        s.bars = intAt(line, 3);
        if (s.bars <= 0) fail(line, "a section has at least one bar");
        if (score_.section(s.name))
            fail(line, fmt::format("section '{}' is defined twice", s.name));
        for (const Line* l : block(line)) {
            SectionPart part;
            part.track = l->words[0];
            if (!score_.track(part.track)) fail(*l, fmt::format("unknown track '{}'", part.track));
            for (std::size_t i = 1; i < l->words.size(); ++i) {
                std::string name = l->words[i];
                int times = 1;
                // `a*3` stands for `a a a`, and `-*2` for two bars of silence. If counts of zero
                // leave the list empty, the check below refuses the line.
                if (auto star = name.find('*'); star != std::string::npos) {
                    times = toInt(*l, std::string_view(name).substr(star + 1));
                    name = name.substr(0, star);
                }
                if (name != "-" && !score_.pattern(part.track, name))
                    fail(*l, fmt::format("unknown pattern '{}' of track '{}'", name, part.track));
                for (int k = 0; k < times; ++k) part.patterns.push_back(name);
            }
            if (part.patterns.empty()) fail(*l, "a section line names at least one pattern");
            s.parts.push_back(std::move(part));
        }
        score_.sections.push_back(std::move(s));
    }

    void form(const Line& line) {
        for (const Line* l : block(line)) {
            FormEntry e;
            e.section = l->words[0];
            e.line = l->number;
            if (!score_.section(e.section))
                fail(*l, fmt::format("unknown section '{}'", e.section));
            for (std::size_t i = 1; i < l->words.size(); ++i) {
                const std::string& w = l->words[i];
                // Without an '=' substr(0, npos) takes the whole word, so name equals w and value
                // is empty.
                const auto eq = w.find('=');
                const std::string name = w.substr(0, eq);
                const std::string value = eq == std::string::npos ? "" : w.substr(eq + 1);
                auto isAction = [](const std::string& t) {
                    // One of three capitals and then digits only. The marks below are written in
                    // lower case, so the two cannot clash.
                    if (t.empty() || (t[0] != 'C' && t[0] != 'G' && t[0] != 'S')) return false;
                    return std::all_of(t.begin() + 1, t.end(), [](char c) {
                        return std::isdigit(static_cast<unsigned char>(c));
                    });
                };
                // A bare `boss` is tested before name == "boss", since name would match it too and
                // toInt() would refuse the empty value. `boss` stores 0 and `boss=12` stores 12.
                if (isAction(w))
                    e.actions.push_back(w);
                else if (w == "star")
                    e.star = true;
                else if (w == "checkpoint")
                    e.checkpoint = true;
                else if (w == "boss")
                    e.boss = 0;
                else if (name == "boss")
                    e.boss = toInt(*l, value);
                else if (name == "diamonds")
                    e.diamonds = toInt(*l, value);
                else if (name == "bombs")
                    e.bombs = toInt(*l, value);
                else if (name == "level")
                    e.level = static_cast<float>(toDouble(*l, value));
                else if (name == "transpose")
                    e.transpose = toInt(*l, value);
                else if (name == "density")
                    e.density = static_cast<float>(toDouble(*l, value));
                else
                    fail(*l, fmt::format("unknown form mark '{}'", w));
            }
            // The same section may come up in many entries; the marks belong to the entry, not to
            // the section.
            score_.form.push_back(std::move(e));
        }
    }

    void tutorial(const Line& line) {
        score_.tutorialName = wordAt(line, 1);
        for (const Line* l : block(line)) {
            TutorialPhase p;
            const std::string& step = l->words[0];
            if (step == "left")
                p.step = TutorialStep::Left;
            else if (step == "right")
                p.step = TutorialStep::Right;
            else if (step == "alternate")
                p.step = TutorialStep::Alternate;
            else if (step == "hold")
                p.step = TutorialStep::Hold;
            else if (step == "double")
                p.step = TutorialStep::Double;
            else if (step == "mix")
                p.step = TutorialStep::Mix;
            else
                fail(*l, fmt::format("unknown tutorial step '{}'", step));
            // Bars are written from 1 and stored from 0: `left 5 4` covers bars 5 to 8 and has
            // firstBar 4. A written 0 becomes -1 and is refused below.
            p.firstBar = intAt(*l, 1) - 1;
            p.bars = intAt(*l, 2);
            p.label = step;
            if (p.firstBar < 0 || p.bars <= 0) fail(*l, "bars count from 1");
            score_.tutorial.push_back(p);
        }
    }

    void validate() const {
        if (score_.name.empty()) fail(1, "the score has no 'song' line");
        if (score_.form.empty()) fail(1, "the score has no 'form'");
        if (score_.tracks.size() > 15) fail(1, "at most 15 tracks");
        if (!score_.normal.enabled) fail(1, "the score has no normal chart");
        if (!score_.previewSection.empty() && !score_.section(score_.previewSection))
            fail(1, fmt::format("preview names unknown section '{}'", score_.previewSection));
        for (const Track& t : score_.tracks)
            if (t.chart.holds && !t.chart.taps)
                fail(t.line, "a track that charts holds charts taps too (chart=taps+holds)");
    }

    Score score_;
    std::vector<Line> lines_;
    // The next unread line, moved on by run() and block().
    std::size_t at_ = 0;
};

}  // namespace

// The position in kInstruments is the program number, so the table's order matters: grand_piano is
// 0, and a name put in the middle would shift all that follow. Returns -1 for an unknown name.
int instrumentProgram(std::string_view name) {
    for (std::size_t i = 0; i < kInstruments.size(); ++i)
        if (kInstruments[i] == name) return static_cast<int>(i);
    return -1;
}

// Returns -1 for an unknown name; grid() then tries the word as a key number, while chartHint()
// refuses it.
int drumKey(std::string_view name) {
    return findNamed(kDrums, name);
}

// fileName is only kept for messages; nothing is opened under it.
Score parseScore(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).run();
}

Score loadScore(const std::string& path) {
    // Binary mode hands over the bytes as they are on every platform; the parser removes a '\r' at
    // a line's end itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScoreError(fmt::format("{}: cannot open", path));
    std::stringstream text;
    text << in.rdbuf();
    // An empty file gets as far as validate(), which reports the missing song line.
    return parseScore(text.str(), path);
}

}  // namespace qv::score
