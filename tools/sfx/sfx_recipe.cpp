/*
 * Reads the text form of a sound effect and turns it into a Recipe. loadRecipe takes the file into
 * memory, parseRecipe goes through it line by line, and a voice line is handed on to parseVoice,
 * which collects the settings and then works out the strikes. Each line gets its own LineReader,
 * which turns words into checked numbers and throws SfxError with source and line number, so the
 * first mistake stops the reading and no partial Recipe comes back.
 */
#include "sfx/sfx_recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace qv::sfx {
namespace {

// A "#" starts a comment only at the start of a word, so "freq=F#4" stays whole. A "\r" left at
// the end of a line counts as white space and vanishes.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        if (w.starts_with('#')) break;
        out.push_back(w);
    }
    return out;
}

// Empty parts are kept: "C4,,E4" gives three, and the empty one then fails as a pitch. There is at
// least one part even for an empty text, so callers may use the first unchecked.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Reads numbers and pitches of one line, failing with its place.
struct LineReader {
    const std::string& source;
    int line;

    [[noreturn]] void fail(const std::string& why) const {
        throw SfxError(fmt::format("{}:{}: {}", source, line, why));
    }
    double number(const std::string& text, const std::string& what) const {
        double value = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // from_chars also reads "inf" and "nan", which the isfinite test turns away.
        if (ec != std::errc() || ptr != end || !std::isfinite(value))
            fail(fmt::format("{} must be a number, not \"{}\"", what, text));
        return value;
    }
    double positive(const std::string& text, const std::string& what) const {
        const double value = number(text, what);
        if (value <= 0) fail(fmt::format("{} must be above 0, not {}", what, text));
        return value;
    }
    double atLeastZero(const std::string& text, const std::string& what) const {
        const double value = number(text, what);
        if (value < 0) fail(fmt::format("{} must not be below 0, not {}", what, text));
        return value;
    }
    double pitch(const std::string& text) const {
        const double hz = parsePitch(text);
        // parsePitch reports unreadable text as -1, which this refuses along with zero. The upper
        // limit matters for plain figures: the highest note, B#9, is about 16744 Hz.
        if (hz <= 0 || hz > 20000)
            fail(fmt::format("\"{}\" is no pitch (a note or 1..20000 Hz)", text));
        return hz;
    }
};

Wave waveNamed(const std::string& name, const LineReader& r) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"triangle", Wave::Triangle},
                                                   {"square", Wave::Square},
                                                   {"saw", Wave::Saw},
                                                   {"noise", Wave::Noise}};
    auto it = waves.find(name);
    if (it == waves.end())
        r.fail(fmt::format("unknown wave \"{}\" (sine, triangle, square, saw, noise)", name));
    return it->second;
}

Voice parseVoice(const std::vector<std::string>& w, const LineReader& r) {
    if (w.size() < 2) r.fail("voice needs a wave");
    Voice v;
    v.wave = waveNamed(w[1], r);
    v.line = r.line;
    // These are gathered first and made into strikes after the loop, so the order of keys on the
    // line does not matter. Without freq or notes the voice strikes once at 440 Hz.
    double at = 0, step = 0, fromHz = 440, toHz = 440;
    std::vector<double> notes;
    for (std::size_t i = 2; i < w.size(); ++i) {
        const std::size_t eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0)
            r.fail(fmt::format("\"{}\" is not KEY=VALUE", w[i]));
        const std::string key = w[i].substr(0, eq), value = w[i].substr(eq + 1);
        if (key == "at")
            at = r.atLeastZero(value, key);
        else if (key == "len")
            v.length = r.positive(value, key);
        else if (key == "freq") {
            const auto ends = splitOn(value, '>');
            if (ends.size() > 2) r.fail("freq is one pitch or FROM>TO");
            fromHz = r.pitch(ends[0]);
            toHz = ends.size() == 2 ? r.pitch(ends[1]) : fromHz;
        } else if (key == "notes") {
            // Adds to the list, so a second notes= on the line continues the first, while the
            // other keys take the last value given.
            for (const std::string& n : splitOn(value, ',')) notes.push_back(r.pitch(n));
        } else if (key == "step")
            step = r.atLeastZero(value, key);
        else if (key == "glide")
            v.glide = r.positive(value, key);
        else if (key == "attack")
            v.attack = r.atLeastZero(value, key);
        else if (key == "hold")
            v.hold = r.atLeastZero(value, key);
        else if (key == "decay")
            v.decay = r.positive(value, key);
        else if (key == "level")
            v.level = r.atLeastZero(value, key);
        else if (key == "pan") {
            v.pan = r.number(value, key);
            if (std::fabs(v.pan) > 1) r.fail("pan must lie in -1..1");
        } else if (key == "lp")
            v.lowPassHz = r.pitch(value);
        else if (key == "hp")
            v.highPassHz = r.pitch(value);
        else if (key == "q")
            v.q = r.positive(value, key);
        else if (key == "fm") {
            const auto parts = splitOn(value, ':');
            if (parts.size() != 2) r.fail("fm is RATIO:INDEX");
            v.fmRatio = r.positive(parts[0], "the fm ratio");
            v.fmIndex = r.atLeastZero(parts[1], "the fm index");
        } else if (key == "fmdecay")
            v.fmDecay = r.positive(value, key);
        else
            r.fail(fmt::format("unknown voice key \"{}\"", key));
    }
    // With at=0.1, step=0.05 and notes=C5,E5,G5 the strikes fall at 0.1, 0.15 and 0.2, each with a
    // fixed pitch. A step of 0, the default, starts the notes together as a chord. freq has no
    // effect once notes are given.
    if (notes.empty()) {
        v.strikes.push_back({at, fromHz, toHz});
    } else {
        for (std::size_t i = 0; i < notes.size(); ++i)
            v.strikes.push_back({at + step * double(i), notes[i], notes[i]});
    }
    return v;
}

}  // namespace

// Gives the frequency in Hz, or -1 for text it cannot read. It does not check the range of a plain
// number, so "-5" comes back as -5; LineReader::pitch does that.
double parsePitch(const std::string& text) {
    if (text.empty()) return -1;
    // Semitones from the A of the same octave; octaves change at C, so C to G lie below it.
    static const std::map<char, int> steps{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                           {'G', -2}, {'A', 0},  {'B', 2}};
    auto letter = steps.find(text[0]);
    if (letter == steps.end()) {
        double hz = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, hz);
        return ec == std::errc() && ptr == end ? hz : -1;
    }
    std::size_t i = 1;
    int semitones = letter->second;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b'))
        semitones += text[i++] == '#' ? 1 : -1;
    int octave = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + i, end, octave);
    if (i == text.size() || ec != std::errc() || ptr != end || octave < 0 || octave > 9) return -1;
    // A4 is 440 Hz. For Bb3, B is 2, the flat makes it 1, the octave takes off 12, and 440 *
    // 2^(-11/12) is about 233.08 Hz.
    return 440.0 * std::pow(2.0, (semitones + 12 * (octave - 4)) / 12.0);
}

Recipe parseRecipe(const std::string& text, const std::string& source) {
    Recipe recipe;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        const LineReader r{source, ++number};
        const auto w = words(line);
        if (w.empty()) continue;
        const std::string& keyword = w[0];
        if (keyword == "voice") {
            recipe.voices.push_back(parseVoice(w, r));
        } else if (keyword == "peak") {
            if (w.size() != 2) r.fail("peak takes one value in dBFS");
            recipe.peakDb = r.number(w[1], "peak");
            // Vorbis adds a few tenths of a dB to the peaks: keep the headroom.
            if (recipe.peakDb > -2 || recipe.peakDb < -30) r.fail("peak must lie in -30..-2 dBFS");
        } else if (keyword == "length") {
            if (w.size() != 2) r.fail("length takes one value in seconds");
            recipe.length = r.positive(w[1], "length");
        } else if (keyword == "echo") {
            if (w.size() != 4) r.fail("echo takes a delay, a feedback and a level");
            recipe.echo.delay = r.positive(w[1], "the echo delay");
            recipe.echo.feedback = r.atLeastZero(w[2], "the echo feedback");
            recipe.echo.mix = r.atLeastZero(w[3], "the echo level");
            // An echo fed back at 1 or more would not die away; the limit stays clear of that.
            if (recipe.echo.feedback >= 0.95) r.fail("the echo feedback must stay below 0.95");
        } else {
            r.fail(fmt::format("unknown line \"{}\" (voice, peak, length, echo)", keyword));
        }
    }
    // Checked after the last line, so a mistake in a line is reported first; this one concerns the
    // whole recipe and names no line.
    if (recipe.voices.empty()) throw SfxError(source + ": no voice");
    return recipe;
}

Recipe loadRecipe(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SfxError(path + ": cannot read");
    std::ostringstream text;
    // An empty file leaves text empty, and parseRecipe then reports that there is no voice.
    text << in.rdbuf();
    return parseRecipe(text.str(), path);
}

}  // namespace qv::sfx
