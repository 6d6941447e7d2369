/*
 * Drives audio sources through a world whose clock moves when the test says so, then compares the
 * mixed samples and reported times with exact values. A test sets up a source, calls advance() to
 * mix a stretch of sound, and reads the left channel back. Mixing runs at 48000 frames a second,
 * so times in the tests translate directly into sample indices: 0.1 s is 4800 frames. Changes made
 * to a source are heard in the next advance(), and reading the capture also empties it, so indices
 * count from the previous read.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_util.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/register_audio_components.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"
#include "wav_writer.h"

namespace qv {
namespace {

using test::constantClip;

// A world whose sound runs on simulated time, keeping what it mixes.
struct SimulatedWorld {
    // Declared before the audio reference, because members initialise in this order and the
    // reference is taken from the world.
    World world;
    AudioSystem& audio = world.service<AudioSystem>();
    SimulatedWorld() {
        // Simulated mode must be on before any sound is mixed, so that time passes in advance()
        // and not on a device.
        audio.setSimulated(true);
        audio.setCapture(true);
    }
    // The world owns the object and its component; the returned reference is good until that
    // object is destroyed. A null clip is allowed for sources that play one-shots.
    AudioSource& source(ClipPtr clip) {
        Object& o = world.create("speaker");
        auto& s = o.addComponent<AudioSource>();
        s.setClip(std::move(clip));
        return s;
    }
    // One frame of the game: sound first, then the world.
    void frame(double seconds = 1.0 / 60) {
        // The default step of 1/60 s mixes 800 frames.
        audio.advance(seconds);
        world.step(seconds);
    }
    // Empties the capture: index 0 of the result is the first frame mixed since the last call. The
    // capture is interleaved stereo, so every second sample belongs to the left channel.
    std::vector<float> left() {
        const std::vector<float> all = audio.takeCapture();
        std::vector<float> l;
        for (std::size_t i = 0; i < all.size(); i += 2) l.push_back(all[i]);
        return l;
    }
};

TEST(AudioSource, PlaysAndKeepsTimeWithTheAudioClock) {
    SimulatedWorld w;
    AudioSource& s = w.source(constantClip(0.5f, 48000));  // one second
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.time(), 0.0);
    // A quarter of a second is 12000 frames at 48000 Hz, and both the source and the audio clock
    // must agree on it.
    w.audio.advance(0.25);
    EXPECT_DOUBLE_EQ(s.time(), 0.25);
    EXPECT_EQ(s.timeSamples(), 12000);
    EXPECT_DOUBLE_EQ(w.audio.time(), 0.25);

    s.pause();
    EXPECT_FALSE(s.isPlaying());
    w.audio.advance(0.5);
    // The pause ramp still moves the position a little, so the resting place is read after it and
    // compared exactly from then on.
    const double held = s.time();
    EXPECT_NEAR(held, 0.25, 0.01) << "pausing only ramps down for a moment";
    w.audio.advance(0.5);
    EXPECT_DOUBLE_EQ(s.time(), held);
    s.unpause();
    w.audio.advance(0.25);
    EXPECT_DOUBLE_EQ(s.time(), held + 0.25);

    // About half a second of the clip is left here, so one more second runs past its end, and an
    // ended source reports time 0.
    w.audio.advance(1.0);
    EXPECT_FALSE(s.isPlaying()) << "ended";
    EXPECT_DOUBLE_EQ(s.time(), 0.0);
}

TEST(AudioSource, SetTimePicksWhereTheNextPlayStarts) {
    SimulatedWorld w;
    AudioSource& s = w.source(test::rampClip(48000));
    s.setTime(0.5);
    EXPECT_DOUBLE_EQ(s.time(), 0.5);
    s.play();
    // Frame 24000 plus 4800 frames gives 28800, which is 0.6 s. The first sample heard is the
    // ramp's value at frame 24000, 24001 / 65536, which proves where playing began.
    w.audio.advance(0.1);
    EXPECT_DOUBLE_EQ(s.time(), 0.6);
    EXPECT_FLOAT_EQ(w.left()[0], float(test::rampValue(24000)));

    // Seek while playing, then restart there as a music restart does.
    s.setTimeSamples(100);
    EXPECT_EQ(s.timeSamples(), 100);
    s.play();
    // 0.01 s is 480 frames, so a restart at frame 100 ends at 580. The play() uses up the chosen
    // position, which is why the one after it begins at 0.
    w.audio.advance(0.01);
    EXPECT_EQ(s.timeSamples(), 580);
    // The next plain play() starts from the top.
    s.play();
    EXPECT_DOUBLE_EQ(s.time(), 0.0);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.time(), 0.0);
}

TEST(AudioSource, DelayedAndScheduledStartsAreExact) {
    SimulatedWorld w;
    AudioSource& delayed = w.source(constantClip(0.25f, 48000));
    delayed.play(0.1);  // 4800 frames from now
    EXPECT_TRUE(delayed.isPlaying()) << "waiting to start counts as playing";
    w.audio.advance(0.2);
    std::vector<float> l = w.left();
    // The last silent frame and the first sounding one are checked as a pair, so a start that is
    // one frame off in either direction fails.
    EXPECT_EQ(l[4799], 0.0f);
    EXPECT_EQ(l[4800], 0.25f);

    AudioSource& scheduled = w.source(constantClip(0.25f, 48000));
    // 0.3 s is frame 14400 of the audio clock. The capture was emptied at frame 9600, so the start
    // appears at index 4800, where the first source still sounds and 0.25 + 0.25 gives 0.5.
    scheduled.playScheduled(0.3);  // audio clock: 0.2 s have passed
    w.audio.advance(0.2);
    l = w.left();
    EXPECT_EQ(l[4799], 0.25f) << "only the first source";
    EXPECT_EQ(l[4800], 0.5f);
}

TEST(AudioSource, OneShotsOverlapAndFollowVolumeAndStop) {
    SimulatedWorld w;
    // One-shots bring their own clip, so the source needs none.
    AudioSource& s = w.source(nullptr);
    ClipPtr click = constantClip(0.2f, 48000);
    s.playOneShot(click);
    s.playOneShot(click, 0.5f);
    w.audio.advance(0.05);
    // 0.2 at full scale plus 0.2 at half scale is 0.3, so both shots sound together and the second
    // does not cut off the first.
    EXPECT_FLOAT_EQ(w.left()[100], 0.3f);
    s.setVolume(0.5f);
    w.audio.advance(0.05);
    // The volume also applies to shots already under way: 0.3 * 0.5 = 0.15. Index 1000 of the 2400
    // captured frames lies well past the short ramp of a gain change.
    EXPECT_FLOAT_EQ(w.left()[1000], 0.15f);
    s.setMute(true);
    w.audio.advance(0.05);
    EXPECT_EQ(w.left()[1000], 0.0f);
    s.setMute(false);
    // Nothing is mixed between unmuting and stopping, and the one-second clicks have run for just
    // 0.15 s, so the silence that follows comes from stop().
    s.stop();
    w.audio.advance(0.05);
    EXPECT_EQ(w.left()[1000], 0.0f);
}

TEST(AudioSource, FollowsTheObjectsLife) {
    SimulatedWorld w;
    // Ten seconds of looping sound cannot run out during the test, so each change to silence comes
    // from the object's state.
    AudioSource& s = w.source(constantClip(0.5f, 480000));
    s.setLoop(true);
    s.play();
    w.frame();
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying()) << "disabling stops";
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "a disabled source does not play";

    s.setPlayOnEnable(true);
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying()) << "playOnEnable";
    w.frame();
    // The component goes away with its object, so s must not be used once the next frame has run.
    w.world.destroy(s.object());  // gone at the end of the next frame
    w.frame();
    w.audio.advance(0.1);
    // Throws away the sound captured up to here, including the fade, so that index 100 below is
    // from after the destruction.
    w.left();
    w.frame();
    EXPECT_EQ(w.left()[100], 0.0f) << "destroying stops";
    EXPECT_EQ(w.audio.mixer().liveVoices(), 0) << "and frees the voice";

    // A listener is only a marker; a world without sound never opens a device for it.
    World quiet;
    quiet.create("camera").addComponent<AudioListener>();
    quiet.step(0.016);
    // Unlike service(), findService() does not create what it looks for, so null shows that adding
    // and stepping a listener did not start the audio system.
    EXPECT_EQ(quiet.findService<AudioSystem>(), nullptr);
}

TEST(AudioSource, SpectrumShowsTheTonePlaying) {
    SimulatedWorld w;
    // 3000 Hz at amplitude 0.5 in the left channel only; bins are 48000 / 2048 Hz wide.
    std::vector<float> tone(2 * 48000);
    for (int i = 0; i < 48000; ++i)
        tone[2 * i] = 0.5f * float(std::sin(2 * M_PI * 3000.0 * i / 48000));
    AudioSource& s = w.source(AudioClip::fromSamples("tone", 48000, 2, tone));
    s.setVolume(0.5f);
    s.play();
    std::vector<float> bins(1024, -1.0f);
    s.getSpectrum(bins.data(), 1024, 0);  // starts recording
    // 0.1 s gives 4800 frames, more than the 2048 that the bin width implies.
    w.audio.advance(0.1);
    s.getSpectrum(bins.data(), 1024, 0);
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    // 3000 / 23.4375 is exactly 128, so the tone falls on the middle of a bin. Its height is 0.5 *
    // 0.5 = 0.25.
    EXPECT_EQ(peak, 128);
    EXPECT_NEAR(bins[128], 0.25f, 0.02f) << "amplitude after volume";
    EXPECT_LT(bins[100], 0.001f);
    s.getSpectrum(bins.data(), 1024, 1);
    EXPECT_LT(*std::max_element(bins.begin(), bins.end()), 0.001f) << "the right channel is silent";
}

TEST(AudioSource, StreamedSongsDecodeOffTheFrameThread) {
    SimulatedWorld w;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(
        test::wavBytes(44100, 2, test::tones(44100, 2, 1.0)));
    auto song = AudioClip::loadBytes(bytes, "song", ClipStorage::Streamed);
    auto effect = AudioClip::loadBytes(bytes, "effect");
    ASSERT_TRUE(song && effect);
    AudioSource& streamed = w.source(*song);
    // The counter is per thread and read after both clips are loaded, so decoding done while
    // loading does not count.
    const std::uint64_t before = AudioDecoder::blocksDecodedOnThisThread();
    streamed.play();
    for (int i = 0; i < 30; ++i) w.frame();
    EXPECT_EQ(AudioDecoder::blocksDecodedOnThisThread(), before);
    const std::vector<float> heard = w.left();
    EXPECT_NEAR(streamed.time(), 0.5, 1e-9);
    // Measures from frame 8000 over the default 8192 frames, which fits in the 24000 captured. The
    // left tone was written at amplitude 0.4.
    EXPECT_NEAR(test::toneAmplitude(heard, 1, 0, 48000, test::toneHz(0), 8000), 0.4, 0.02);

    // Sample for sample what the decoded clip gives.
    SimulatedWorld v;
    v.source(*effect).play();
    for (int i = 0; i < 30; ++i) v.frame();
    // Exact equality of floats: both worlds run the same 30 steps, so streaming may not change a
    // single sample or leave a gap.
    EXPECT_EQ(v.left(), heard);
}

TEST(AudioSource, TemplatesSetItsFields) {
    registerAudioComponents();
    const ComponentType* type = ComponentRegistry::find("AudioSource");
    ASSERT_NE(type, nullptr);
    // Made straight from the registry, with no object or world around it, so the setters must work
    // on a component that stands alone.
    std::unique_ptr<Component> made = type->make();
    for (auto [field, text] : {std::pair{"volume", "0.5"},
                               {"pitch", "1.5"},
                               {"loop", "true"},
                               {"mute", "1"},
                               {"playOnEnable", "true"}}) {
        ASSERT_NE(type->field(field), nullptr) << field;
        EXPECT_TRUE(type->field(field)->set(*made, text)) << field;
    }
    // Text that is not a number is refused, and the checks below show that the volume set before
    // is kept.
    EXPECT_FALSE(type->field("volume")->set(*made, "loud"));
    auto& source = static_cast<AudioSource&>(*made);
    EXPECT_EQ(source.volume(), 0.5f);
    EXPECT_EQ(source.pitch(), 1.5f);
    EXPECT_TRUE(source.loop() && source.mute() && source.playOnEnable());
    EXPECT_NE(ComponentRegistry::find("AudioListener"), nullptr);
}

}  // namespace
}  // namespace qv
