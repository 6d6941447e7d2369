#pragma once
// A sound effect written as text: a few voices (an oscillator or noise, an
// envelope, filters) mixed into one short stereo clip.
//
//   # comment
//   peak   -3                      # dBFS of the loudest sample (-30..-2, default -3)
//   length 0.4                     # seconds; default: the last voice's end
//   echo   0.09 0.35 0.25          # delay s, feedback, wet level: a ping-pong echo
//   voice  sine freq=1800>600 glide=0.04 decay=0.05 level=0.8
//   voice  noise hp=4000 decay=0.012 level=0.5 pan=0.2
//   voice  triangle notes=C6,E6,G6 step=0.07 decay=0.2 fm=3.5:1.2
//
// Voice keys (times in seconds, frequencies in Hz or as notes such as C6,
// F#5, Bb4): at (start), len (length of one strike; default attack + hold +
// five decays), freq (one pitch, or FROM>TO for a glide), glide (time of the
// glide; default the strike's length), notes (one strike per pitch, `step`
// apart), attack, hold, decay (time constant of the fall), level (linear),
// pan (-1 left .. 1 right), lp and hp (second-order low- and high-pass cut
// offs), q (their resonance), fm (RATIO:INDEX, a sine modulator on the
// phase) and fmdecay (time constant of the modulation depth).

#include <stdexcept>
#include <string>
#include <vector>

namespace qv::sfx {

class SfxError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One sounding of a voice: when it starts and the pitch it glides between.
struct Strike {
    double at = 0;        // s
    double fromHz = 440;  // Hz
    double toHz = 440;    // Hz
};

struct Voice {
    Wave wave = Wave::Sine;
    std::vector<Strike> strikes;
    double length = 0;      // s, one strike; 0: from the envelope
    double glide = 0;       // s; 0: the strike's length
    double attack = 0.001;  // s
    double hold = 0;        // s
    double decay = 0.1;     // s, time constant
    double level = 1;       // linear
    double pan = 0;         // -1 .. 1
    double lowPassHz = 0;   // 0: none
    double highPassHz = 0;  // 0: none
    double q = 0.7071;
    double fmRatio = 0;  // 0: no modulation
    double fmIndex = 0;  // radians of phase deviation
    double fmDecay = 0;  // s; 0: a steady depth
    int line = 0;        // where it was written, for messages

    double strikeLength() const { return length > 0 ? length : attack + hold + 5 * decay; }
};

struct Echo {
    double delay = 0;     // s; 0: none
    double feedback = 0;  // 0 .. <1
    double mix = 0;       // level of the echoes
};

struct Recipe {
    std::vector<Voice> voices;
    Echo echo;
    double peakDb = -3;  // dBFS
    double length = 0;   // s; 0: the end of the last strike (and its echoes)
};

// Parses a recipe; errors name `source` and the line. Throws SfxError.
Recipe parseRecipe(const std::string& text, const std::string& source);
Recipe loadRecipe(const std::string& path);

// Frequency of a note name ("A4" = 440 Hz, "C#6", "Eb3") or a number in Hz;
// nothing (a negative value) when it is neither.
double parsePitch(const std::string& text);

}  // namespace qv::sfx
