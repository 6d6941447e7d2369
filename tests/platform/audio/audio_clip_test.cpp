/*
 * Checks that a clip gives the same audio whether it is decoded up front or streamed, and that
 * loading copes with short, damaged and absent files. Clips come from fixture files, from WAV
 * bytes built in memory, or from a background load that is waited on before its result is read.
 * Tests that need a fixture pass over it when it is absent.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "audio_test_util.h"
#include "platform/audio/clip_load.h"
#include "wav_writer.h"

namespace qv {
namespace {

using test::fixture;
using test::haveFixture;

TEST(AudioClip, StreamedAndDecodedClipsReadTheSameFrames) {
    for (const char* file : {"tone_44100_2.wav", "tone_44100_2.ogg", "tone_48000_1.mp3"}) {
        SCOPED_TRACE(file);
        if (!haveFixture(file)) continue;
        auto decoded = AudioClip::loadFile(fixture(file));
        auto streamed = AudioClip::loadFile(fixture(file), "song", ClipStorage::Streamed);
        ASSERT_TRUE(decoded && streamed) << decoded.error() << streamed.error();
        const AudioClip& d = **decoded;
        const AudioClip& s = **streamed;
        EXPECT_FALSE(d.streamed());
        EXPECT_TRUE(s.streamed());
        EXPECT_TRUE(s.samples().empty()) << "a streamed clip keeps no samples";
        EXPECT_EQ(d.name(), std::filesystem::path(file).stem().string());
        EXPECT_EQ(s.name(), "song");
        EXPECT_EQ(s.frames(), d.frames()) << "both lengths are counted, not guessed";
        EXPECT_EQ(s.rate(), d.rate());
        EXPECT_EQ(s.channels(), d.channels());
        // Exact equality holds for the lossy formats too, so both storage kinds must take the same
        // decoding path to their samples.
        EXPECT_EQ(s.decodeAll(), d.decodeAll());

        // Reading forward in pieces, as the beat analysis does, and past the end.
        const int ch = d.channels();
        const std::int64_t piece = 1470;
        // Buffers hold interleaved samples, so each has room for piece frames of ch values.
        std::vector<float> a(piece * ch), b(piece * ch);
        for (std::int64_t offset = 0; offset < d.frames(); offset += piece) {
            const std::int64_t n = d.readFrames(offset, piece, a.data());
            ASSERT_EQ(s.readFrames(offset, piece, b.data()), n);
            ASSERT_EQ(a, b) << "at frame " << offset;
        }
        // Only 10 frames are left, so 10 is returned although piece were asked for; a[10 * ch] is
        // then the first padded sample.
        EXPECT_EQ(d.readFrames(d.frames() - 10, piece, a.data()), 10);
        EXPECT_EQ(a[10 * ch], 0.0f) << "past the end is silence";
    }
}

TEST(AudioClip, ReadFramesPadsOutsideTheClip) {
    ClipPtr clip = test::rampClip(100);
    // Filled with -1 so that a zero found later must have been written by readFrames.
    std::vector<float> out(20, -1.0f);
    // Frames -5 to -1 lie before the clip and become silence in out[0] to out[4]; the other 15 are
    // real and start at out[5].
    EXPECT_EQ(clip->readFrames(-5, 20, out.data()), 15);
    EXPECT_EQ(out[4], 0.0f);
    EXPECT_EQ(out[5], clip->samples()[0]);
    EXPECT_EQ(clip->readFrames(200, 20, out.data()), 0);
    EXPECT_EQ(out[0], 0.0f);
}

TEST(AudioClip, CutOffFilesLoadWhatIsThere) {
    // A WAV whose header promises two seconds when one follows.
    const std::vector<float> second = test::tones(48000, 2, 1.0);
    // The last argument is the frame count the header claims, 96000, while only 48000 frames of
    // samples follow.
    auto wav =
        std::make_shared<std::vector<std::uint8_t>>(test::wavBytes(48000, 2, second, 2 * 48000));
    for (ClipStorage storage : {ClipStorage::Decoded, ClipStorage::Streamed}) {
        auto clip = AudioClip::loadBytes(wav, "cut", storage);
        ASSERT_TRUE(clip) << clip.error();
        EXPECT_EQ((*clip)->frames(), 48000);
    }
    // An MP3 cut in half, whose header still tells its full length.
    if (!haveFixture("tone_44100_2.mp3")) GTEST_SKIP();
    auto whole = AudioClip::loadFile(fixture("tone_44100_2.mp3"));
    ASSERT_TRUE(whole);
    EXPECT_FALSE((*whole)->damaged());
    std::ifstream in(fixture("tone_44100_2.mp3"), std::ios::binary);
    auto half = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>());
    // Half the bytes of a three-second file should leave about 1.5 s of sound, as checked below.
    half->resize(half->size() / 2);
    auto cut = AudioClip::loadBytes(half, "half");
    ASSERT_TRUE(cut) << cut.error();
    EXPECT_TRUE((*cut)->damaged());
    EXPECT_NEAR((*cut)->lengthSeconds(), 1.5, 0.1);
}

TEST(ClipLoad, LoadsInTheBackgroundAndReportsFailures) {
    if (!haveFixture("tone_44100_2.ogg")) GTEST_SKIP();
    // Counts decoding done on this thread only. It must not change across the three loads, which
    // shows that the work ran elsewhere.
    const std::uint64_t before = AudioDecoder::blocksDecodedOnThisThread();
    ClipLoad song = loadClipAsync(fixture("tone_44100_2.ogg"), {}, ClipStorage::Streamed);
    ClipLoad effect = loadClipAsync(fixture("tone_48000_1.wav"));
    ClipLoad missing = loadClipAsync(std::string("/nowhere/x.mp3"));
    EXPECT_TRUE(song.valid());
    EXPECT_FALSE(ClipLoad().valid());
    // Wait for each load before looking at its clip or error: until then the outcome may not be
    // there.
    song.wait();
    effect.wait();
    missing.wait();
    EXPECT_EQ(AudioDecoder::blocksDecodedOnThisThread(), before) << "decoded on the caller";

    ASSERT_TRUE(song.ready());
    ASSERT_NE(song.clip(), nullptr) << song.error();
    EXPECT_EQ(song.clip()->name(), "tone_44100_2");
    EXPECT_TRUE(song.clip()->streamed());
    EXPECT_EQ(song.clip()->frames(), 3 * 44100);
    ASSERT_NE(effect.clip(), nullptr);
    EXPECT_EQ(effect.clip()->frames(), 48000);

    // A failed load also ends up ready, so callers tell failure by the null clip and then read
    // error().
    EXPECT_TRUE(missing.ready());
    EXPECT_EQ(missing.clip(), nullptr);
    EXPECT_NE(missing.error().find("/nowhere/x.mp3"), std::string::npos);

    // Dropping a load half way is harmless.
    for (int i = 0; i < 4; ++i) loadClipAsync(fixture("tone_44100_2.flac"));
}

}  // namespace
}  // namespace qv
