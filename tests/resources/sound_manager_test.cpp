/*
 * Checks how music and effects are played by name and how loud they come out. Music uses two
 * channels: a new song fades in on one while the old song fades out on the other, and effects play
 * on a separate source. Tests start from a settled song, give a command, run frames of 0.05 s and
 * then read channel volumes or the mixed peak. Reading the peak also empties the capture, so a
 * test calls peak() once to drop older sound before it measures.
 */
#include "ui/sound_manager.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "resources/sound_asset_manager.h"
#include "sound_fixture.h"
#include "ui/sound_components.h"

namespace qv::game {
namespace {

using test::constantSamples;
using test::SoundGame;

// Three effects and three songs (constant levels: what is heard is volume x level).
struct SoundRoom : SoundGame {
    // Members are set in this order, and both channels are read from the manager, so it has to
    // stay first. Its initializer, make(), can already use files and frames because the base game
    // is complete by then.
    SoundManager& sound;
    AudioSource& channelA;
    AudioSource& channelB;

    SoundRoom()
        : sound(make()), channelA(*sound.MusicChannelA()), channelB(*sound.MusicChannelB()) {}

    SoundManager& make() {
        // An effect lasts 0.2 s, or four frames, so the five frames that tests run cover it whole.
        for (const char* name : {"hit", "tap", "swish"})
            wav(std::string("Sounds/SoundFX/") + name + ".wav", constantSamples(0.5f, 0.2));
        for (const char* name : {"song_x", "song_y", "song_z"})
            wav(std::string("Sounds/Songs/") + name + ".wav", constantSamples(0.5f, 4.0));
        SoundManager& manager = SoundManager::Instance();
        // Songs are streamed: have them in before the music plays.
        SoundAssetManager::Instance().Preload({"song_x", "song_y", "song_z"}, {});
        // Preloaded songs arrive only after a frame; without it the first PlayMusic would find its
        // song still loading.
        frame();
        return manager;
    }
    static std::string nameOn(const AudioSource& channel) {
        // A channel that has not played yet has no clip, which reads as an empty name.
        return channel.clip() ? channel.clip()->name() : "";
    }
    // Plays X and lets its fade-in end.
    void settleOn(const char* song) {
        sound.PlayMusic(song, true, 0);
        // Twelve frames make 0.6 s, just past the 0.5 s fade.
        frames(12);
        // Drops what was mixed during the fade, so the next peak covers only what the test does.
        peak();
    }
};

TEST(SoundManager, NamesGetRuntimeIdsOnceAndMissesUseNone) {
    SoundRoom room;
    EXPECT_EQ(room.sound.GetSoundIndex("hit"), SoundManager::RUNTIME_BASE);
    EXPECT_EQ(room.sound.GetSoundIndex("missing"), -1);
    EXPECT_EQ(room.sound.GetSoundIndex("missing"), -1);
    // Ids follow the order of first success: hit takes the base, the two misses take none, so tap
    // gets the base plus 1.
    EXPECT_EQ(room.sound.GetSoundIndex("tap"), SoundManager::RUNTIME_BASE + 1);
    EXPECT_EQ(room.sound.GetSoundIndex("hit"), SoundManager::RUNTIME_BASE);
    EXPECT_EQ(room.sound.GetSoundIndex(""), -1);
    EXPECT_EQ(room.sound.runtimeClipCount(), 2u);
    EXPECT_EQ(room.log.count("[WARN]--missing sound 'missing' (asked by SoundManager)"), 1u);

    // A dropped clip reference is loaded again by name.
    room.sound.UnloadRuntimeClips();
    // The id outlives the clip: unloading drops the reference but keeps the name under its number.
    EXPECT_TRUE(room.sound.GetAudioClip(SoundManager::RUNTIME_BASE));
    // Two names were found, so base plus 2 is the first id not given out and yields null.
    EXPECT_EQ(room.sound.GetAudioClip(SoundManager::RUNTIME_BASE + 2), nullptr);
}

TEST(SoundManager, EffectsFollowTheEffectSetting) {
    SoundRoom room;
    room.sound.SetSound(1);
    // The setting of 1 times the clip's level of 0.5 gives the peak of 0.5 expected below.
    room.sound.PlaySound("hit", 0, false);  // volume 0: the effect volume
    room.frames(5);                         // the whole effect
    EXPECT_NEAR(room.peak(), 0.5f, 0.02f);

    room.sound.SetSound(0);
    EXPECT_TRUE(room.sound.muteSfx);
    room.sound.PlaySound("tap", 0, false);
    room.frames(5);
    EXPECT_EQ(room.peak(), 0.0f);
    EXPECT_EQ(room.sound.GetSoundIndex("tap"), SoundManager::RUNTIME_BASE + 1)
        << "resolved while muted";

    // The setting is still 0, so only the volume given here counts: 0.5 times the level 0.5 is
    // 0.25.
    room.sound.PlaySoundWithOutSetting("swish", 0.5f);
    room.frames(5);
    EXPECT_NEAR(room.peak(), 0.25f, 0.02f) << "the hit sound ignores the setting";
}

TEST(SoundManager, EffectsPlayOnTheListenersObjectNotAMusicChannel) {
    SoundRoom room;
    AudioSource* effects = room.sound.CurrentAudioSource();
    ASSERT_TRUE(effects);
    EXPECT_TRUE(effects->object().getComponent<AudioListener>());
    EXPECT_NE(effects, &room.channelA);
    EXPECT_NE(effects, &room.channelB);
    // A source on an inactive object would not be heard, so the object has to be active in the
    // whole hierarchy.
    EXPECT_TRUE(effects->object().activeInHierarchy());
}

TEST(SoundManager, FirstSongFadesInAlongACubeFromSilence) {
    SoundRoom room;
    room.sound.PlayMusic("song_x", true, 0);
    EXPECT_EQ(room.sound.CurrentMusicAudioSource(), &room.channelA);
    EXPECT_TRUE(room.channelA.isPlaying());
    EXPECT_EQ(room.channelA.volume(), 0.0f);
    room.frames(5);  // half of the 0.5 s fade
    // Five frames are 0.25 s, half the fade: 0.5 cubed is 0.125, times the music volume of 0.5
    // gives 0.0625.
    EXPECT_NEAR(room.channelA.volume(), 0.5f * 0.125f, 1e-3f);
    room.frames(5);
    EXPECT_NEAR(room.channelA.volume(), room.sound.musicVolume, 1e-4f);
}

TEST(SoundManager, AnotherSongCrossFadesToTheOtherChannel) {
    SoundRoom room;
    room.settleOn("song_x");
    // The last argument is the position to start from, in seconds, so the clock reads 1.0 at once
    // and 1.5 after ten frames.
    room.sound.PlayMusic("song_y", true, 1.0f);
    // The current channel changes when the fade starts, not when it ends, so callers asking for
    // the music time get the new song's.
    EXPECT_EQ(room.sound.CurrentMusicAudioSource(), &room.channelB) << "at once";
    EXPECT_EQ(SoundRoom::nameOn(room.channelB), "song_y");
    EXPECT_NEAR(room.sound.GetMusicTime(), 1.0f, 1e-3f) << "Y's clock";
    room.frames(10);
    EXPECT_NEAR(room.channelB.volume(), 0.5f, 1e-4f);
    EXPECT_EQ(room.channelA.volume(), 0.0f);
    EXPECT_TRUE(room.channelA.isPlaying()) << "the old song runs on silently";
    EXPECT_NEAR(room.sound.GetMusicTime(), 1.5f, 1e-3f);

    // The same song again restarts it where asked, without a fade.
    room.sound.PlayMusic("song_y", true, 0.25f);
    EXPECT_NEAR(room.sound.GetMusicTime(), 0.25f, 1e-3f);
    EXPECT_NEAR(room.channelB.volume(), 0.5f, 1e-4f);
    // A fade begun by the restart would show only once time moves, so the volume is read again
    // after a frame.
    room.frame();
    EXPECT_NEAR(room.channelB.volume(), 0.5f, 1e-4f);
}

TEST(SoundManager, ThirdSongDuringACrossFadeReusesTheFadingInChannel) {
    SoundRoom room;
    room.settleOn("song_x");
    room.sound.PlayMusic("song_y", true, 0);
    // 0.2 s into a 0.5 s fade, both channels are still in use: X fading out on A, Y fading in on
    // B.
    room.frames(4);
    const float reached = room.channelB.volume();
    ASSERT_GT(reached, 0.0f);
    room.sound.PlayMusic("song_z", true, 0);
    EXPECT_EQ(room.sound.CurrentMusicAudioSource(), &room.channelB);
    EXPECT_EQ(SoundRoom::nameOn(room.channelB), "song_z");
    // Only the clip on B is replaced. Its volume carries on from the level reached, so there is no
    // jump to silence.
    EXPECT_NEAR(room.channelB.volume(), reached, 1e-4f) << "from where Y had got";
    EXPECT_EQ(SoundRoom::nameOn(room.channelA), "song_x");
    // The third song gets a full fade of its own, another 0.5 s, at whose end X is silent too.
    room.frames(10);
    EXPECT_EQ(room.channelA.volume(), 0.0f);
    EXPECT_NEAR(room.channelB.volume(), 0.5f, 1e-4f);
    std::vector<AudioSource*> sources;
    room.sound.object().getComponentsInChildren(sources);
    EXPECT_EQ(sources.size(), 2u) << "two music channels, no third";
}

TEST(SoundManager, StoppingDuringACrossFadeSilencesBothSongs) {
    SoundRoom room;
    room.settleOn("song_x");
    room.sound.PlayMusic("song_y", true, 0);
    room.frames(3);
    room.sound.StopMusic();
    EXPECT_FALSE(room.channelA.isPlaying());
    EXPECT_FALSE(room.channelB.isPlaying());
    // Runs well past the 0.35 s that were left of the fade, so a fade that outlived the stop would
    // show up as sound.
    room.frames(12);
    room.peak();
    room.frames(2);
    EXPECT_EQ(room.peak(), 0.0f);

    // A song started afterwards plays alone on the current channel.
    room.sound.PlayMusic("song_z", true, 0);
    // B was current when the music stopped and remains so. As nothing plays any more, there is no
    // old song to fade and A stays stopped.
    room.frames(12);
    EXPECT_TRUE(room.channelB.isPlaying());
    EXPECT_FALSE(room.channelA.isPlaying());
    EXPECT_NEAR(room.channelB.volume(), 0.5f, 1e-4f);
}

TEST(SoundManager, MusicSwitchedOffDuringAFadeInStaysSilent) {
    struct Case {
        const char* what;
        bool crossFade;
    };
    for (const Case c : {Case{"first song", false}, Case{"cross-fade", true}}) {
        SCOPED_TRACE(c.what);
        SoundRoom room;
        // Without this the song fades in alone on channel A; with it, song_y fades in on B while
        // song_x fades out on A.
        if (c.crossFade) room.settleOn("song_x");
        room.sound.PlayMusic("song_y", true, 0);
        room.frames(2);
        room.sound.SetMusic(0);
        EXPECT_EQ(room.sound.CurrentMusicAudioSource()->volume(), 0.0f) << "at once";
        // 0.7 s is longer than the whole fade, so a fade still running would have raised the
        // volume again by now.
        room.frames(14);
        room.peak();
        room.frames(2);
        EXPECT_EQ(room.channelA.volume(), 0.0f);
        EXPECT_EQ(room.channelB.volume(), 0.0f);
        EXPECT_EQ(room.peak(), 0.0f);
        room.sound.SetMusic(1);
        room.frame();
        // Full volume times the level 0.5. In the cross-fade case this also shows that song_x
        // stays unheard, since a second song would add to the peak.
        EXPECT_NEAR(room.peak(), 0.5f, 0.02f) << "switched on again";
    }
}

TEST(SoundManager, FadeOutLeavesTheSongRunningSilently) {
    SoundRoom room;
    room.settleOn("song_x");
    room.sound.FadeOutMusic(1.0f);
    // 21 frames are 1.05 s, one frame more than the fade needs.
    room.frames(21);
    EXPECT_EQ(room.channelA.volume(), 0.0f);
    EXPECT_TRUE(room.channelA.isPlaying());
    // The song never stopped, so setting the volume is enough to hear it again, with no new
    // PlayMusic.
    room.sound.SetMusic(1);
    room.frame();
    EXPECT_NEAR(room.peak(), 0.5f, 0.02f);
}

TEST(SoundManager, FadeInEndsAtTheMusicVolumeWhateverTheTarget) {
    SoundRoom room;
    room.settleOn("song_x");
    // Starts at 0.1 and names 0.9 as target over 0.5 s, yet after 0.55 s the channel stands at the
    // music volume.
    room.sound.FadeInMusic(&room.channelA, 0.1f, 0.9f, 0.5f);
    EXPECT_NEAR(room.channelA.volume(), 0.1f, 1e-5f);
    room.frames(11);
    EXPECT_NEAR(room.channelA.volume(), room.sound.musicVolume, 1e-4f);
}

TEST(SoundManager, PauseAllAudioHoldsAndResumesTheSong) {
    SoundRoom room;
    room.settleOn("song_x");
    // The argument says whether sound may run: false pauses, true resumes.
    room.sound.PauseAllAudio(false);
    EXPECT_FALSE(room.channelA.isPlaying());
    room.sound.PauseAllAudio(true);
    EXPECT_TRUE(room.channelA.isPlaying());
}

TEST(SoundManager, PlayMusicComponentStartsItsSongOnceLoaded) {
    SoundRoom room;
    // Undoes the room's preload, so that song_z has to be loaded anew and the component has
    // something to wait for.
    SoundAssetManager::Instance().UnloadAll();
    Object& speaker = room.world.create("speaker");
    speaker.addComponent<PlayMusic>().MusicName = "song_z";
    // The object was active before it had a song name. Switching it off and on makes it become
    // active again with the name in place.
    speaker.setActive(false);
    speaker.setActive(true);
    EXPECT_FALSE(room.channelA.isPlaying()) << "waits for the song to load";
    room.frame();
    EXPECT_EQ(SoundRoom::nameOn(*room.sound.CurrentMusicAudioSource()), "song_z");
    EXPECT_TRUE(room.sound.CurrentMusicAudioSource()->isPlaying());
}

}  // namespace
}  // namespace qv::game
