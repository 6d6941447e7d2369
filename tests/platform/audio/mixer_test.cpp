/*
 * Tests the mixer directly, without a world or a device: voices are started with play(), blocks
 * are rendered by hand, and samples and voice status are compared with worked-out values. Time is
 * the count of frames rendered so far, and the second argument of status() is a frame on that
 * count, so tests pass the running total. Ramp clips, where each frame has its own value, show
 * which clip frame was heard; constant clips show gains and fades. Voices that have ended or been
 * stopped stay allocated until collect() frees them.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/audio/stream_worker.h"
#include "wav_writer.h"

namespace qv {
namespace {

using test::constantClip;
using test::rampClip;

// Renders `frames` frames in device-sized blocks and returns the left channel
// (right is checked where it differs).
std::vector<float> renderLeft(Mixer& mixer, int frames, int block = 512,
                              std::vector<float>* right = nullptr) {
    std::vector<float> left, buffer(2 * block);
    for (int done = 0; done < frames; done += block) {
        // The last block may be shorter. Each call carries on where the mixer left off, and right
        // is appended to, not cleared.
        const int n = std::min(block, frames - done);
        mixer.render(buffer.data(), n);
        for (int i = 0; i < n; ++i) {
            left.push_back(buffer[2 * i]);
            if (right) right->push_back(buffer[2 * i + 1]);
        }
    }
    return left;
}

TEST(Mixer, SumsVoicesAndPlaysMonoOnBothSides) {
    Mixer mixer(48000);
    mixer.play({.clip = constantClip(0.25f, 4800)});
    mixer.play({.clip = constantClip(0.5f, 4800), .gain = 0.5f});
    std::vector<float> right;
    const std::vector<float> left = renderLeft(mixer, 1000, 512, &right);
    // 0.25 + 0.5 * 0.5 = 0.5 from the very first frame: a gain given to play() applies at once,
    // without a ramp.
    EXPECT_FLOAT_EQ(left[0], 0.5f);
    EXPECT_FLOAT_EQ(right[999], 0.5f);

    // Stereo keeps its sides apart.
    Mixer stereo(48000);
    stereo.play({.clip = AudioClip::fromSamples("lr", 48000, 2, {0.1f, -0.2f, 0.1f, -0.2f})});
    float out[4];
    stereo.render(out, 2);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_FLOAT_EQ(out[1], -0.2f);
}

TEST(Mixer, PlaysClipsExactlyLoopsAndEnds) {
    ClipPtr ramp = rampClip(100);
    Mixer mixer(48000);
    const VoiceId looping = mixer.play({.clip = ramp, .gain = 1.0f, .loop = true});
    // Blocks of 300 hold three rounds of the 100-frame clip, so the loop has to wrap inside a
    // block.
    const std::vector<float> out = renderLeft(mixer, 1000, 300);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(out[i], ramp->samples()[i % 100]) << i;
    EXPECT_TRUE(mixer.status(looping, 1000).active);
    EXPECT_DOUBLE_EQ(mixer.status(looping, 1000).position, 0.0);
    // Frame 950 lies in the last rendered block, and status() can look back to it: 950 % 100 = 50.
    EXPECT_DOUBLE_EQ(mixer.status(looping, 950).position, 50.0) << "heard a little earlier";

    mixer.stop(looping);
    EXPECT_EQ(renderLeft(mixer, 512)[300], 0.0f) << "the stopped loop faded out";

    Mixer single(48000);
    const VoiceId once = single.play({.clip = ramp});
    const std::vector<float> tail = renderLeft(single, 1024);
    EXPECT_EQ(tail[99], ramp->samples()[99]);
    EXPECT_EQ(tail[100], 0.0f);
    EXPECT_FALSE(single.status(once, 1024).active);
    // Frees the ended voice. Its id may still be asked about afterwards and reads as inactive.
    single.collect();
    EXPECT_EQ(single.liveVoices(), 0);
    EXPECT_FALSE(single.status(once, 1024).active) << "a freed voice reads as none";
}

TEST(Mixer, StepsByRateAndPitchWithInterpolation) {
    ClipPtr ramp = rampClip(1000);
    struct Case {
        int clipRate;
        float pitch;
        std::vector<double> expectedFrames;  // clip frame heard at output frames 0, 1, 2, 3
    };
    // The step per output frame is clip rate / 48000 * pitch. 24000 Hz at pitch 1 steps by 0.5,
    // and 96000 Hz at pitch 0.5 steps by 1. Pitch 0 stays on the first frame without ending the
    // voice.
    for (const Case& c : {Case{48000, 1.0f, {0, 1, 2, 3}}, Case{48000, 2.0f, {0, 2, 4, 6}},
                          Case{24000, 1.0f, {0, 0.5, 1, 1.5}}, Case{96000, 0.5f, {0, 1, 2, 3}},
                          Case{48000, 0.0f, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.clipRate) + " Hz at pitch " + std::to_string(c.pitch));
        // The same samples under another rate, so the rate alone changes the step. The ramp is a
        // straight line, so a value interpolated between two frames is the ramp's value at that
        // fraction.
        ClipPtr clip = AudioClip::fromSamples(
            "ramp", c.clipRate, 1,
            std::vector<float>(ramp->samples().begin(), ramp->samples().end()));
        Mixer mixer(48000);
        const VoiceId v = mixer.play({.clip = clip, .pitch = c.pitch});
        float out[8];
        mixer.render(out, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(out[2 * i], test::rampValue(c.expectedFrames[i]), 1e-7) << i;
        // After four frames the position is one step past the last one heard. The list starts at
        // 0, so its second entry is the step: 1.5 + 0.5 = 2 for the 24000 Hz case.
        EXPECT_NEAR(mixer.status(v, 4).position, c.expectedFrames[3] + (c.expectedFrames[1]), 1e-9);
    }
}

TEST(Mixer, SeekMovesThePlayPosition) {
    ClipPtr ramp = rampClip(1000);
    Mixer mixer(48000);
    const VoiceId v = mixer.play({.clip = ramp, .startFrame = 10});
    EXPECT_DOUBLE_EQ(mixer.status(v, 0).position, 10.0) << "known before any block";
    float out[2 * 512];
    mixer.render(out, 4);
    EXPECT_EQ(out[0], ramp->samples()[10]);
    mixer.seek(v, 500);
    // The new position is reported at once, before a block has been rendered from it. The next
    // four frames then bring it to 504.
    EXPECT_DOUBLE_EQ(mixer.status(v, 4).position, 500.0);
    mixer.render(out, 4);
    EXPECT_EQ(out[0], ramp->samples()[500]);
    EXPECT_DOUBLE_EQ(mixer.status(v, 8).position, 504.0);
}

TEST(Mixer, ScheduledStartBeginsAtItsFrame) {
    // With blocks of 512 these starts fall on the first frame of all, the last frame of a block,
    // the first frame of the next block, and the middle of one.
    for (std::int64_t at :
         {std::int64_t(0), std::int64_t(511), std::int64_t(512), std::int64_t(1000)}) {
        SCOPED_TRACE(at);
        Mixer mixer(48000);
        ClipPtr ramp = rampClip(4000);
        const VoiceId v = mixer.play({.clip = ramp, .startAt = at});
        // A voice counts as started once its first frame has been rendered, so even a start at
        // frame 0 reads false here.
        EXPECT_FALSE(mixer.status(v, 0).started);
        const std::vector<float> out = renderLeft(mixer, 2048);
        for (std::int64_t i = 0; i < at; ++i) ASSERT_EQ(out[i], 0.0f) << i;
        EXPECT_EQ(out[at], ramp->samples()[0]);
        EXPECT_EQ(out[at + 7], ramp->samples()[7]);
        EXPECT_TRUE(mixer.status(v, 2048).started);
        // The position counts from the voice's own start: with a start at 1000 it is 1048 after
        // 2048 frames.
        EXPECT_DOUBLE_EQ(mixer.status(v, 2048).position, double(2048 - at));
    }
    // A start that arrives late plays in step, as if it had begun on time.
    Mixer mixer(48000);
    ClipPtr ramp = rampClip(2000);
    renderLeft(mixer, 512);
    mixer.play({.clip = ramp, .startAt = 100});
    // 512 frames have gone by and the start was due at 100, so the first 412 clip frames are
    // skipped.
    EXPECT_EQ(renderLeft(mixer, 1)[0], ramp->samples()[412]);
}

TEST(Mixer, PauseHoldsThePositionAndStopFadesOut) {
    Mixer mixer(48000);
    const VoiceId v = mixer.play({.clip = constantClip(0.5f, 48000)});
    renderLeft(mixer, 1024);
    mixer.setPaused(v, true);
    // The state changes for the caller straight away, while the sound still ramps down in the next
    // block.
    EXPECT_TRUE(mixer.status(v, 1024).paused);
    std::vector<float> out = renderLeft(mixer, 1024);
    EXPECT_GT(out[0], 0.4f) << "pausing ramps down instead of clicking";
    EXPECT_EQ(out[300], 0.0f);
    // Read after the ramp, because the position moves on until the voice is silent.
    const double held = mixer.status(v, 2048).position;
    renderLeft(mixer, 4096);
    EXPECT_DOUBLE_EQ(mixer.status(v, 6144).position, held);

    mixer.setPaused(v, false);
    out = renderLeft(mixer, 512);
    EXPECT_LT(out[0], 0.1f) << "resuming ramps up";
    EXPECT_FLOAT_EQ(out[400], 0.5f);
    // 1024 + 1024 + 4096 + 512 = 6656 frames rendered so far. The ramp up plays real clip frames,
    // so the position moves by the full 512.
    EXPECT_DOUBLE_EQ(mixer.status(v, 6656).position, held + 512);

    mixer.stop(v);
    EXPECT_FALSE(mixer.status(v, 6656).active) << "stopped at once for the caller";
    // The fade has to be rendered before collect() can free the voice, although status() already
    // calls it inactive.
    out = renderLeft(mixer, 512);
    EXPECT_GT(out[0], 0.4f);
    EXPECT_EQ(out[300], 0.0f);
    mixer.collect();
    EXPECT_EQ(mixer.liveVoices(), 0);
}

TEST(Mixer, GainChangesRampAndTheMasterIsLimited) {
    Mixer mixer(48000);
    const VoiceId v = mixer.play({.clip = constantClip(0.5f, 48000)});
    renderLeft(mixer, 512);
    mixer.setGain(v, 0.0f);
    std::vector<float> out = renderLeft(mixer, 512);
    // A gain changed during play glides from the old value to the new one within 300 frames, which
    // avoids a click.
    EXPECT_GT(out[0], 0.45f);
    EXPECT_LT(out[128], out[0]);
    EXPECT_EQ(out[300], 0.0f);

    // Fifty loud voices and a broken sample: the output stays finite, below full scale.
    Mixer loud(48000);
    // The plain sum would be 50 * 0.9 = 45, far above full scale, so the limiter must bring it
    // down to at most 1.
    for (int i = 0; i < 50; ++i) loud.play({.clip = constantClip(0.9f, 4800, 48000, 2)});
    out = renderLeft(loud, 512);
    EXPECT_GT(out[0], 0.9f);
    EXPECT_LE(out[0], 1.0f);
    Mixer broken(48000);
    broken.play({.clip = constantClip(std::nanf(""), 100)});
    // A NaN sample comes out as silence and does not spread into the output.
    EXPECT_EQ(renderLeft(broken, 4)[0], 0.0f);

    Mixer quiet(48000);
    quiet.setMasterGain(0.5f);
    quiet.play({.clip = constantClip(0.5f, 48000)});
    EXPECT_FLOAT_EQ(renderLeft(quiet, 512)[300], 0.25f);
}

TEST(Mixer, StreamedVoicesSoundLikeDecodedOnesAndDecodeElsewhere) {
    // A streamed WAV, looped across its end and sought, against the same clip decoded.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(
        test::wavBytes(44100, 2, test::tones(44100, 2, 0.5)));
    auto decoded = AudioClip::loadBytes(bytes, "tone");
    auto streamed = AudioClip::loadBytes(bytes, "tone", ClipStorage::Streamed);
    ASSERT_TRUE(decoded && streamed);
    // Declared before the mixers that are given its address, so it is destroyed after them.
    StreamWorker worker;
    Mixer a(48000, &worker), b(48000, &worker);
    // Rendering here runs faster than real time, so the mixer has to wait for the worker; a late
    // block would otherwise differ from the decoded clip.
    a.setWaitForStreams(true);
    // The clip has 22050 frames, so starting at 20000 reaches the end after 2050 clip frames. The
    // 30000 output frames use 27562.5 clip frames, which takes the loop across its end twice.
    const VoiceId sv = a.play({.clip = *streamed, .loop = true, .startFrame = 20000});
    const VoiceId dv = b.play({.clip = *decoded, .loop = true, .startFrame = 20000});

    // Taken after loading. Both mixers render on this thread, so an unchanged count means the
    // streamed blocks were decoded on another one.
    const std::uint64_t before = AudioDecoder::blocksDecodedOnThisThread();
    std::vector<float> sr, dr;
    std::vector<float> sl = renderLeft(a, 30000, 512, &sr);
    std::vector<float> dl = renderLeft(b, 30000, 512, &dr);
    // Both voices jump at the same output frame, so their samples must still match after the seek.
    a.seek(sv, 1000);
    b.seek(dv, 1000);
    std::vector<float> more = renderLeft(a, 2000);
    sl.insert(sl.end(), more.begin(), more.end());
    more = renderLeft(b, 2000);
    dl.insert(dl.end(), more.begin(), more.end());
    EXPECT_EQ(AudioDecoder::blocksDecodedOnThisThread(), before) << "the mixer decoded";

    ASSERT_EQ(sl.size(), dl.size());
    for (std::size_t i = 0; i < sl.size(); ++i) ASSERT_EQ(sl[i], dl[i]) << "frame " << i;
    EXPECT_EQ(sr, dr);
    EXPECT_NEAR(a.status(sv, a.mixedFrames()).position, b.status(dv, b.mixedFrames()).position,
                1e-9);
}

}  // namespace
}  // namespace qv
