/*
 * Checks the path from recipe text to sound. The first tests feed the parser good and bad text: a
 * bad pitch gives a negative number, a bad recipe throws an SfxError that names the file and
 * mostly the line. The later ones render recipes and measure the samples for timing, peak and
 * echo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sfx/sfx_recipe.h"
#include "sfx/sfx_render.h"

namespace qv::sfx {
namespace {

TEST(SfxRecipe, PitchesAreNotesOrHertz) {
    struct Case {
        const char* text;
        double hz;  // negative: refused
    };
    for (const Case& c : {Case{"A4", 440}, Case{"C4", 261.626}, Case{"F#5", 739.989},
                          Case{"Bb4", 466.164}, Case{"880", 880}, Case{"H4", -1}, Case{"C", -1},
                          Case{"C#", -1}, Case{"Cx4", -1}, Case{"12k", -1}, Case{"", -1}}) {
        SCOPED_TRACE(c.text);
        // Refused are an unknown letter, a note without its octave, a number with text after it
        // and empty text.
        if (c.hz < 0)
            EXPECT_LT(parsePitch(c.text), 0);
        else
            EXPECT_NEAR(parsePitch(c.text), c.hz, 0.01);
    }
}

TEST(SfxRecipe, MistakesNameTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"peak -3\nvoice sine freq=Q9\n", "fx.sfx:2: \"Q9\" is no pitch"},
             Case{"voice sine decay=0\n", "fx.sfx:1: decay must be above 0"},
             Case{"voice sine colour=red\n", "fx.sfx:1: unknown voice key \"colour\""},
             Case{"voice wobble\n", "fx.sfx:1: unknown wave \"wobble\""},
             Case{"voice sine\npeak 0\n", "fx.sfx:2: peak must lie in -30..-2 dBFS"},
             Case{"voice sine\necho 0.1 1.2 0.3\n", "fx.sfx:2: the echo feedback"},
             Case{"# only a comment\n", "fx.sfx: no voice"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            parseRecipe(c.text, "fx.sfx");
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const SfxError& e) {
            // A part of the message is enough, so the echo case gives just its beginning.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Frame of the first sample of the left channel above `level` from `from`.
std::int64_t onset(const score::StereoPcm& pcm, double level, std::int64_t from) {
    // Samples are interleaved: frame f has its left sample at 2 * f and its right one at 2 * f +
    // 1.
    for (std::int64_t f = from; f < pcm.frames(); ++f)
        if (std::fabs(pcm.samples[2 * f]) > level) return f;
    return -1;
}

TEST(SfxRender, StrikesLandOnTheirStepsAtTheWrittenPeak) {
    const Recipe recipe = parseRecipe(
        "peak -6\nvoice sine notes=A5,E6,A6 step=0.25 at=0.1 attack=0 decay=0.01 len=0.05\n",
        "steps.sfx");
    const score::StereoPcm pcm = renderRecipe(recipe);
    // The third strike starts at 0.1 + 2 * 0.25 = 0.6 s and lasts 0.05 s, so the sound ends at
    // 0.65 s.
    EXPECT_NEAR(pcm.seconds(), 0.1 + 0.5 + 0.05, 1e-3) << "ends with the last strike";

    float peak = 0;
    for (float x : pcm.samples) peak = std::max(peak, std::fabs(x));
    EXPECT_NEAR(20 * std::log10(peak), -6.0, 0.01);

    std::int64_t from = 0;
    for (double at : {0.1, 0.35, 0.6}) {
        SCOPED_TRACE(at);
        const std::int64_t f = onset(pcm, 0.05, from);
        ASSERT_GE(f, 0);
        EXPECT_NEAR(double(f) / pcm.rate, at, 0.001);
        // Moves on 0.1 s: past the 0.05 s strike just found, yet short of the next one 0.25 s
        // after it.
        from = f + pcm.rate / 10;
    }
    EXPECT_EQ(renderRecipe(recipe).samples, pcm.samples) << "the same recipe, the same sound";
}

TEST(SfxRender, TheEchoRingsOnAfterTheLastStrike) {
    const Recipe dry = parseRecipe("voice noise attack=0 decay=0.01 len=0.05\n", "dry.sfx");
    Recipe wet = dry;
    wet.echo = {0.1, 0.5, 0.5};
    const score::StereoPcm a = renderRecipe(dry), b = renderRecipe(wet);
    EXPECT_GT(b.seconds(), a.seconds() + 0.5) << "room for the echoes to fall away";
    // The first echo crosses sides: the right channel hears the left's strike.
    const auto echoAt = static_cast<std::size_t>(0.1 * b.rate) + 20;
    EXPECT_GT(std::fabs(b.samples[2 * echoAt + 1]), 1e-3);
    EXPECT_LT(std::fabs(b.samples.back()), 1e-3) << "ends faded";
}

}  // namespace
}  // namespace qv::sfx
