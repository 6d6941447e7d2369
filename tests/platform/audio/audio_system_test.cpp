/*
 * Runs the audio system in its two modes of keeping time. In the first test a silent device mixes
 * on its own thread while the test thread keeps creating, changing and destroying sources. In the
 * second, time moves through advance() alone, and two runs of the same script must give identical
 * output. Both include a looping streamed song, so decoding on another thread is part of what is
 * tested.
 */
#include "platform/audio/audio_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_test_util.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"
#include "wav_writer.h"

namespace qv {
namespace {

TEST(AudioSystem, WithoutADeviceRunsSilentOnItsOwnThread) {
    // The tests run with the dummy driver: the silent device keeps time while
    // the frame thread plays, changes and stops voices under it.
    World world;
    AudioSystem& audio = world.service<AudioSystem>();
    EXPECT_FALSE(audio.simulated());
    EXPECT_FALSE(audio.audible());
    EXPECT_EQ(audio.outputRate(), 48000);

    auto bytes = std::make_shared<std::vector<std::uint8_t>>(
        test::wavBytes(44100, 2, test::tones(44100, 2, 0.2)));
    auto song = AudioClip::loadBytes(bytes, "song", ClipStorage::Streamed);
    ASSERT_TRUE(song);
    // 2000 frames last about 42 ms, so effects also end by themselves while the loop runs.
    ClipPtr effect = test::constantClip(0.1f, 2000);
    AudioSource& music = world.create("music").addComponent<AudioSource>();
    music.setClip(*song);
    music.setLoop(true);
    music.play();

    double last = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Goes on until both goals are met: 400 rounds and 4800 mixed frames, a tenth of a second. The
    // deadline turns a device that has stopped into a failure instead of an endless loop.
    for (int i = 0; i < 400 || audio.mixer().mixedFrames() < 48000 / 10; ++i) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the silent device stopped";
        AudioSource& s = world.create("fx").addComponent<AudioSource>();
        s.setClip(effect);
        s.play();
        s.playOneShot(effect, 0.5f);
        s.setVolume(0.5f);
        if (i % 3 == 0) s.setTime(0.01);
        // Seeks to 0, 0.05, 0.1 or 0.15 s, all inside the 0.2 s song.
        if (i % 5 == 0) music.setTime(0.05 * (i % 4));
        // Every other object is destroyed just after it starts to play, and the rest stay, so the
        // number of sources grows during the run.
        if (i % 2 == 0) world.destroy(s.object());
        const double now = audio.time();
        // Two reads may fall within the same mixed block, so equal times are fine.
        ASSERT_GE(now, last) << "the clock went back";
        last = now;
        EXPECT_LE(music.time(), (*song)->lengthSeconds());
        world.step(0.001);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(music.isPlaying());
}

TEST(AudioSystem, SimulatedRunsAreRepeatable) {
    // Each call builds its own world and clips, so nothing carries over from one run to the next.
    auto run = [] {
        World world;
        AudioSystem& audio = world.service<AudioSystem>();
        audio.setSimulated(true);
        audio.setCapture(true);
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(
            test::wavBytes(44100, 2, test::tones(44100, 2, 0.5)));
        AudioSource& music = world.create("music").addComponent<AudioSource>();
        music.setClip(*AudioClip::loadBytes(bytes, "song", ClipStorage::Streamed));
        music.setLoop(true);
        music.setPitch(1.1f);
        // Starts 2400 frames in, which is three steps of 800. The steps below then seek, pause and
        // resume it at fixed frames.
        music.play(0.05);
        AudioSource& fx = world.create("fx").addComponent<AudioSource>();
        std::vector<float> out;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % 7 == 0) fx.playOneShot(test::rampClip(3000), 0.5f);
            if (frame == 40) music.setTime(0.3);
            if (frame == 80) music.pause();
            if (frame == 90) music.unpause();
            audio.advance(1.0 / 60);
            world.step(1.0 / 60);
            out.push_back(float(music.time()));
        }
        std::vector<float> sound = audio.takeCapture();
        out.insert(out.end(), sound.begin(), sound.end());
        return out;
    };
    const std::vector<float> first = run();
    // One music time for each of the 120 steps, then 120 * 800 = 96000 stereo frames of sound.
    EXPECT_EQ(first.size(), 120 + 2 * 96000u);
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace qv
