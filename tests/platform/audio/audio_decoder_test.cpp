/*
 * Tests the decoder on fixture files in several formats and on WAV data built in memory. The
 * fixtures carry a known tone per channel, so measuring the amplitude at each tone's frequency
 * shows whether channels were kept, mixed or dropped. The usual path is to open from a file or
 * bytes, check the result for an error, optionally set an output format or seek, then read frames
 * until the data ends. Other tests feed in cut or unreadable input, where opening may fail but
 * must do so with an error.
 */
#include "platform/audio/audio_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "audio_test_util.h"
#include "wav_writer.h"

namespace qv {
namespace {

using test::fixture;
using test::haveFixture;
using test::toneAmplitude;
using test::toneHz;

// A file that cannot be opened yields an empty buffer rather than an error, so callers check
// haveFixture first.
AudioDecoder::Bytes readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                       std::istreambuf_iterator<char>());
}

// What a fixture should report. sourceChannels is the count in the file, which can be 6 while the
// decoder puts out at most 2.
struct FormatCase {
    const char* file;
    int rate;
    int sourceChannels;
    double seconds;
};

// Every format, mono, stereo and 5.1, at 44.1 and 48 kHz.
const FormatCase kFormats[] = {
    {"tone_44100_2.wav", 44100, 2, 3},  {"tone_44100_2.mp3", 44100, 2, 3},
    {"tone_44100_2.ogg", 44100, 2, 3},  {"tone_44100_2.flac", 44100, 2, 3},
    {"tone_44100_2.m4a", 44100, 2, 3},  {"tone_48000_1.wav", 48000, 1, 1},
    {"tone_48000_1.mp3", 48000, 1, 1},  {"tone_48000_1.ogg", 48000, 1, 1},
    {"tone_48000_1.flac", 48000, 1, 1}, {"tone_48000_1.m4a", 48000, 1, 1},
    {"tone_48000_6.wav", 48000, 6, 1},  {"tone_48000_6.ogg", 48000, 6, 1},
    {"tone_48000_6.flac", 48000, 6, 1}, {"tone_48000_6.m4a", 48000, 6, 1},
    {"movie.mp4", 48000, 1, 1},
};

TEST(AudioDecoder, DecodesEveryFormatToTheRightLengthAndTones) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.file);
        // Here a missing fixture is a failure, while the other tests skip it. One clear report is
        // enough, and the loop goes on to the remaining formats.
        if (!haveFixture(c.file)) {
            ADD_FAILURE() << "fixture missing (is the ffmpeg tool installed?)";
            continue;
        }
        auto opened = AudioDecoder::openFile(fixture(c.file));
        ASSERT_TRUE(opened) << opened.error();
        AudioDecoder& d = **opened;
        EXPECT_EQ(d.info().rate, c.rate);
        EXPECT_EQ(d.info().channels, c.sourceChannels);
        // Mono stays mono and anything wider comes out as stereo: 1 gives 1, 2 gives 2, 6 gives 2.
        const int channels = std::min(c.sourceChannels, 2);
        ASSERT_EQ(d.outputChannels(), channels);
        // Samples are interleaved, so the length in frames is all.size() / channels.
        const std::vector<float> all = test::decodeRest(d);
        const double seconds = double(all.size() / channels) / c.rate;
        EXPECT_NEAR(seconds, c.seconds, 0.005);
        // The announced length may be off by 50 ms, ten times the tolerance for the audio really
        // decoded.
        EXPECT_NEAR(double(d.info().frames) / c.rate, c.seconds, 0.05) << "announced length";
        EXPECT_FALSE(d.damaged());

        // Each channel holds its own tone; 5.1 folds centre and back into
        // both sides at -3 dB and drops the low-frequency channel.
        const std::size_t middle = all.size() / channels / 2 - 4096;
        // Measures from 4096 frames before the middle, well away from the ends: for one second at
        // 48 kHz that is frame 24000 - 4096 = 19904.
        auto amp = [&](int ch, double hz) {
            return toneAmplitude(all, channels, ch, c.rate, hz, middle);
        };
        EXPECT_NEAR(amp(0, toneHz(0)), 0.4, 0.03);
        if (channels == 2) {
            EXPECT_NEAR(amp(1, toneHz(1)), 0.4, 0.03);
            // The other side's tone must be nearly absent, which catches swapped or blended
            // channels.
            EXPECT_LT(amp(0, toneHz(1)), 0.02);
            EXPECT_LT(amp(1, toneHz(0)), 0.02);
        }
        // The folded channels arrive at 0.4 * 0.7071, about 0.283. Centre appears on both sides,
        // each back channel on its own side only.
        if (c.sourceChannels == 6) {
            for (int ch = 0; ch < 2; ++ch) {
                EXPECT_NEAR(amp(ch, toneHz(2)), 0.4 * M_SQRT1_2, 0.03) << "centre";
                EXPECT_LT(amp(ch, toneHz(3)), 0.02) << "low frequency";
            }
            EXPECT_NEAR(amp(0, toneHz(4)), 0.4 * M_SQRT1_2, 0.03) << "back left";
            EXPECT_NEAR(amp(1, toneHz(5)), 0.4 * M_SQRT1_2, 0.03) << "back right";
        }
    }
}

TEST(AudioDecoder, SeeksLandOnTheFrameAsked) {
    for (const char* file : {"tone_44100_2.wav", "tone_44100_2.mp3", "tone_44100_2.ogg",
                             "tone_44100_2.flac", "tone_44100_2.m4a"}) {
        SCOPED_TRACE(file);
        if (!haveFixture(file)) continue;
        auto opened = AudioDecoder::openFile(fixture(file));
        ASSERT_TRUE(opened);
        AudioDecoder& d = **opened;
        // Serves as the reference for the seeks below. It also leaves the decoder at the end, so
        // even the first seek has to go backwards.
        const std::vector<float> all = test::decodeRest(d);
        // A frame in the middle, one just after the start, and the start itself; each is reached
        // from a later position.
        for (std::int64_t target : {std::int64_t(44100 + 37), std::int64_t(3), std::int64_t(0)}) {
            ASSERT_TRUE(d.seek(target));
            EXPECT_EQ(d.position(), target);
            std::vector<float> got(2 * 1024);
            ASSERT_EQ(d.read(got.data(), 1024), 1024);
            float worst = 0;
            // Both buffers are interleaved stereo, so frame target begins at all[2 * target]:
            // frame 3 is sample 6.
            for (std::size_t i = 0; i < got.size(); ++i)
                worst = std::max(worst, std::abs(got[i] - all[2 * target + i]));
            // Lossy decoders warm up a little differently after a seek; a
            // frame off would be 0.025 here.
            const bool lossless =
                std::string(file).ends_with(".wav") || std::string(file).ends_with(".flac");
            EXPECT_LT(worst, lossless ? 1e-6f : 5e-3f) << "after seeking to " << target;
        }
    }
}

TEST(AudioDecoder, ResamplesAndKeepsTheTone) {
    if (!haveFixture("tone_44100_2.ogg")) GTEST_SKIP();
    auto opened = AudioDecoder::openFile(fixture("tone_44100_2.ogg"));
    ASSERT_TRUE(opened);
    AudioDecoder& d = **opened;
    // Set before the first read, so that the whole file comes out at 48 kHz in mono.
    d.setOutputFormat(48000, 1);
    const std::vector<float> all = test::decodeRest(d);
    // Resampling must not change the duration: with one channel, 48000 samples make a second, so
    // about 144000 are expected.
    EXPECT_NEAR(double(all.size()) / 48000, 3.0, 0.005);
    // Mono folds the sides together at -3 dB each.
    EXPECT_NEAR(toneAmplitude(all, 1, 0, 48000, toneHz(0), 48000), 0.4 * M_SQRT1_2, 0.02);
    // The second side's tone must reach the mono mix as strongly as the first, so neither side may
    // simply be dropped.
    EXPECT_NEAR(toneAmplitude(all, 1, 0, 48000, toneHz(1), 48000), 0.4 * M_SQRT1_2, 0.02);
}

TEST(AudioDecoder, DownmixesSurroundWithTheUsualWeights) {
    // One steady level per speaker: FL FR FC LFE BL BR.
    const float level[6] = {0.1f, 0.2f, 0.3f, 0.4f, 0.05f, 0.15f};
    std::vector<float> samples;
    // Appends one six-channel frame per pass, giving 64 equal frames.
    for (int i = 0; i < 64; ++i) samples.insert(samples.end(), level, level + 6);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(test::wavBytes(48000, 6, samples));
    auto opened = AudioDecoder::openMemory(bytes, "surround");
    ASSERT_TRUE(opened) << opened.error();
    float out[2 * 8];
    ASSERT_EQ((*opened)->read(out, 8), 8);
    const float c = static_cast<float>(M_SQRT1_2);
    // out[6] and out[7] are left and right of frame 3. Left is 0.1 + 0.212 + 0.035 = 0.347; the
    // 0.4 of the low-frequency channel has no share in it.
    EXPECT_NEAR(out[6], 0.1f + c * 0.3f + c * 0.05f, 1e-3f);
    // Right takes the other back speaker: 0.2 + 0.212 + 0.106 = 0.518. The sum stays below 1, so
    // clipping cannot blur the weights.
    EXPECT_NEAR(out[7], 0.2f + c * 0.3f + c * 0.15f, 1e-3f);
}

TEST(AudioDecoder, BytesInMemoryDecodeLikeTheFile) {
    if (!haveFixture("tone_44100_2.mp3")) GTEST_SKIP();
    auto fromFile = AudioDecoder::openFile(fixture("tone_44100_2.mp3"));
    auto fromMemory = AudioDecoder::openMemory(readBytes(fixture("tone_44100_2.mp3")), "song");
    ASSERT_TRUE(fromFile && fromMemory);
    // Both decoders start at frame 0 and must agree sample for sample, even for a lossy format.
    EXPECT_EQ(test::decodeRest(**fromFile), test::decodeRest(**fromMemory));
    EXPECT_EQ((*fromMemory)->name(), "song");
}

TEST(AudioDecoder, FailuresNameTheFile) {
    auto missing = AudioDecoder::openFile("/nowhere/song.ogg");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nowhere/song.ogg"), std::string::npos) << missing.error();

    // 4000 equal letters match no audio format. Memory has no path, so the name passed to
    // openMemory is what the error has to carry.
    auto text = std::make_shared<std::vector<std::uint8_t>>(4000, std::uint8_t('x'));
    auto garbage = AudioDecoder::openMemory(text, "notes.txt");
    ASSERT_FALSE(garbage);
    EXPECT_NE(garbage.error().find("notes.txt"), std::string::npos) << garbage.error();

    // The pointer is valid but holds no bytes, which must end in an error and not in a read of the
    // missing data.
    auto empty = AudioDecoder::openMemory(std::make_shared<std::vector<std::uint8_t>>(), "empty");
    EXPECT_FALSE(empty);
}

TEST(AudioDecoder, CutOffFilesDecodeWhatIsThere) {
    // Every compressed format cut at several points: never a crash, and a
    // file that opens decodes at most what its bytes can hold.
    for (const char* file : {"tone_44100_2.mp3", "tone_44100_2.ogg", "tone_44100_2.flac",
                             "tone_44100_2.m4a", "tone_44100_2.wav"}) {
        if (!haveFixture(file)) continue;
        const AudioDecoder::Bytes whole = readBytes(fixture(file));
        for (double keep : {0.5, 0.1, 0.01}) {
            SCOPED_TRACE(std::string(file) + " cut to " + std::to_string(keep));
            // Copies the leading part only, so whole stays intact for the next cut.
            auto cut = std::make_shared<std::vector<std::uint8_t>>(
                whole->begin(), whole->begin() + std::ptrdiff_t(double(whole->size()) * keep));
            auto opened = AudioDecoder::openMemory(cut, file);
            if (!opened) continue;  // too little left to know the format: a clean failure
            const std::vector<float> all = test::decodeRest(**opened);
            // Two channels at 44100 Hz turn the sample count into seconds. Half of the
            // three-second file may give at most 1.6 s, a hundredth at most 0.13 s.
            EXPECT_LE(double(all.size()) / 2 / 44100, 3.0 * keep + 0.1);
        }
    }
}

}  // namespace
}  // namespace qv
