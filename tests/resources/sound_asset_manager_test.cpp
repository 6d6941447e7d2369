/*
 * Checks where a sound is looked for, when it becomes available and how long it stays loaded.
 * Effects are decoded inside Preload, songs become available after a frame, and sounds that
 * Preload does not find in the package are asked of the resource kit's bundles. Each test builds
 * its own SoundPackage first, then takes the manager's instance and moves simulated time on with
 * frame(). Preload answers with the index of the name in its list, or -1 when no clip could be
 * had.
 */
#include "resources/sound_asset_manager.h"

#include <gtest/gtest.h>

#include "resources/version_folder_writer.h"
#include "sound_fixture.h"

namespace qv::game {
namespace {

using test::constantSamples;
using test::SoundGame;
namespace fs = std::filesystem;

// A package with an effect in each effect folder, a song, a clip only in
// "Music/" and a background song.
struct SoundPackage : SoundGame {
    SoundPackage() {
        wav("Sounds/SoundFX/hit.wav", constantSamples(0.5f, 0.1));
        // Asked for as "click" below, so the lookup has to ignore case in both the name and the
        // extension.
        wav("Sounds/SoundUI/Click.WAV", constantSamples(0.5f, 0.1));
        wav("Sounds/Songs/song_a.wav", constantSamples(0.25f, 2.0));
        wav("Sounds/Songs/bgm_home.wav", constantSamples(0.25f, 2.0));
        wav("Music/only_music.wav", constantSamples(0.25f, 0.5));
    }
    // Answers of one Preload, in order.
    std::vector<int> answers;
    // The callback keeps a pointer to this game, so it must not run after the game is gone.
    // Answers add up over several calls and are not cleared in between.
    SoundAssetManager::OnLoad record() {
        return [this](int index) { answers.push_back(index); };
    }
    // Starts the resource kit over the package's streaming assets, whose
    // group "music" holds these files under "sounds/".
    void startKit(const std::vector<std::pair<std::string, std::string>>& musicFiles) {
        const fs::path streaming = package / "StreamingAssets";
        for (const auto& [name, bytes] : musicFiles) {
            fs::create_directories(streaming / "music" / "sounds");
            // The file gets no extension: the bundle for far_song is asked for as
            // "sounds/far_song".
            std::ofstream(streaming / "music" / "sounds" / name, std::ios::binary) << bytes;
        }
        // This group stays empty but is named in the lists, so its folder is made first. The lists
        // are written after the music files so that they cover them.
        fs::create_directories(streaming / "game-141");
        auto written = Resvane::writeVersionFolder(streaming, {{"game-141", "music"}, 1});
        // A fatal assertion needs a function that returns void, so startKit hands nothing back.
        ASSERT_TRUE(written.error.empty()) << written.error;
        bool ready = false;
        // The callback writes to a local variable, so the loop below has to wait for it before
        // this function returns.
        Resvane::ResmgrNative::Instance().BeginInit(
            "", [&](const Resvane::ResError&) { ready = true; }, {"game-141", "music"}, 5, false);
        // frame() also updates the kit, which is what moves its start on. Twenty frames of 0.05 s
        // allow it one simulated second.
        for (int i = 0; i < 20 && !ready; ++i) frame();
        ASSERT_TRUE(ready);
    }
};

std::string wavText(const std::vector<float>& samples) {
    // Built from a pair of iterators, so zero bytes in the WAV data are kept and do not end the
    // string.
    auto bytes = qv::test::wavBytes(48000, 1, samples);
    return std::string(bytes.begin(), bytes.end());
}

TEST(SoundAssetManager, EffectsAnswerInsidePreloadUnderTheirBareName) {
    SoundPackage game;
    auto& sounds = SoundAssetManager::Instance();
    // An empty name counts as done and answers with its index, 0, like the real names after it.
    sounds.Preload({"", "hit", "sounds/click"}, game.record());
    EXPECT_EQ(game.answers, (std::vector<int>{0, 1, 2})) << "all before Preload returns";
    EXPECT_TRUE(sounds.isCached("hit"));
    EXPECT_TRUE(sounds.isCached("click")) << "bundle path and bare name share the key";
    EXPECT_FALSE(sounds.isCached("sounds/click"));
    ClipPtr click = sounds.Load("click");
    ASSERT_TRUE(click);
    EXPECT_FALSE(click->streamed()) << "effects are decoded";
    EXPECT_NEAR(click->lengthSeconds(), 0.1, 1e-3);
}

TEST(SoundAssetManager, SongsStreamAndAnswerInALaterFrame) {
    SoundPackage game;
    auto& sounds = SoundAssetManager::Instance();
    // Two names for one song: the second joins the load already under way, and each still gets its
    // own answer.
    sounds.Preload({"song_a", "sounds/song_a"}, game.record());
    EXPECT_TRUE(game.answers.empty()) << "never decoded on the frame thread";
    EXPECT_TRUE(sounds.isLoading("song_a"));
    EXPECT_EQ(sounds.Load("song_a"), nullptr) << "still loading";
    game.frame();
    EXPECT_EQ(game.answers, (std::vector<int>{0, 1}));
    ClipPtr song = sounds.Load("song_a");
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->streamed());
    EXPECT_NEAR(song->lengthSeconds(), 2.0, 1e-3);

    // Load alone starts a song too; it is there one frame later.
    EXPECT_EQ(sounds.Load("only_music"), nullptr);
    game.frame();
    EXPECT_TRUE(sounds.Load("only_music"));
}

TEST(SoundAssetManager, LoadRemembersAMissAndWarnsOnce) {
    SoundPackage game;
    auto& sounds = SoundAssetManager::Instance();
    const std::string warning =
        "[WARN]--Fail load sound prefab from assetbundle: <color=orange>[nothing]</color>";
    EXPECT_EQ(sounds.Load("nothing"), nullptr);
    // The second call finds the remembered miss, so the warning count below stays at one.
    EXPECT_EQ(sounds.Load("nothing"), nullptr);
    EXPECT_EQ(game.log.count(warning), 1u);
    // Joined to "Music/", this name would lead to the real hit.wav, so a null result shows that it
    // was refused and not merely missing.
    EXPECT_EQ(sounds.Load("../Sounds/SoundFX/hit"), nullptr) << "names stay in the sound folders";
}

// A sound that the package lacks comes from a bundle of group "music": its
// answer says whether a clip could be had.
TEST(SoundAssetManager, BundleAnswersReportWhetherTheClipCameIn) {
    struct Case {
        const char* name;
        // 0 is the index of the only name in the Preload; -1 means that no clip came.
        int expected;
        const char* logLine;
    };
    const Case cases[] = {
        {"far_song", 0,
         "[DEBUG]--Load Sound Success: bundle: <color=magenta>[sounds/far_song-far_song]</color>"},
        // The bundle is there but holds no clip: that is a failure, not its index.
        {"broken", -1,
         "[WARN]--Load Sound error: Not Found in bundle: "
         "<color=magenta>[sounds/broken-broken]</color>"},
        // Listed nowhere, and there is no remote storage to fetch it from.
        {"absent", -1,
         "[WARN]--Load Sound error: Not Found bundle: "
         "<color=magenta>[sounds/absent-absent]</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case gives it an empty cache and log, so the count of one belongs to
        // this case alone.
        SoundPackage game;
        game.startKit({{"far_song", wavText(constantSamples(0.25f, 1.0))},
                       {"broken", "these bytes are no sound at all"}});
        auto& sounds = SoundAssetManager::Instance();
        sounds.Preload({c.name}, game.record());
        // Bundle answers take an unfixed number of frames; the loop stops at the first and gives
        // up after 40, or 2 simulated seconds.
        for (int i = 0; i < 40 && game.answers.empty(); ++i) game.frame();
        EXPECT_EQ(game.answers, std::vector<int>{c.expected});
        EXPECT_EQ(game.log.count(c.logLine), 1u);
        // Load must agree with the answer: a clip after 0, null after -1.
        EXPECT_EQ(sounds.Load(c.name) != nullptr, c.expected == 0);
    }
}

TEST(SoundAssetManager, ClipOnlyInMusicFolderIsForLoadNotPreload) {
    SoundPackage game;
    // The kit runs with no music files, so it can answer that it has nothing.
    game.startKit({});
    auto& sounds = SoundAssetManager::Instance();
    sounds.Preload({"only_music"}, game.record());
    for (int i = 0; i < 40 && game.answers.empty(); ++i) game.frame();
    EXPECT_EQ(game.answers, std::vector<int>{-1}) << "Preload asked the kit, which has nothing";
    game.frame();
    // Load searches "Music/" too, which Preload did not. The failed Preload must not leave a
    // remembered miss, or the clip would not be there a frame later.
    EXPECT_EQ(sounds.Load("only_music"), nullptr) << "starts the song load";
    game.frame();
    EXPECT_TRUE(sounds.Load("only_music"));
}

TEST(SoundAssetManager, UnloadAllKeepsBackgroundMusicLoaded) {
    SoundPackage game;
    auto& sounds = SoundAssetManager::Instance();
    // The callback may be empty when nobody waits for the answers.
    sounds.Preload({"hit", "bgm_home"}, {});
    game.frame();
    // A weak pointer watches the clip without keeping it alive, so expiry below shows that the
    // manager let go of it.
    std::weak_ptr<const AudioClip> hit = sounds.Load("hit");
    ClipPtr bgm = sounds.Load("bgm_home");
    ASSERT_TRUE(bgm && !hit.expired());
    std::weak_ptr<const AudioClip> bgmWeak = bgm;
    // The test's own reference must go before UnloadAll, or it alone would keep the song loaded
    // and prove nothing.
    bgm.reset();

    sounds.UnloadAll();
    // The count is zero although the background song survives, so that song is held apart from the
    // counted cache.
    EXPECT_EQ(sounds.cachedCount(), 0u);
    EXPECT_TRUE(hit.expired()) << "released";
    EXPECT_FALSE(bgmWeak.expired()) << "still loaded";
    sounds.Preload({"bgm_home"}, game.record());
    // No frame has passed since the call, unlike a song's first load, which answers a frame later.
    EXPECT_EQ(game.answers, std::vector<int>{0}) << "found again at once, without decoding";
    EXPECT_EQ(sounds.Load("bgm_home"), bgmWeak.lock());
}

TEST(SoundAssetManager, PreLoadDIYHandsTheImportedClipOverOneFrameLater) {
    SoundPackage game;
    auto& sounds = SoundAssetManager::Instance();
    // The clip's name equals the file name in the address below without its extension, so the clip
    // already imported is used and no file of that name is needed.
    sounds.diyAudio = AudioClip::fromSamples("my_song", 48000, 1, constantSamples(0.1f, 0.5));
    int finished = 0;
    sounds.PreLoadDIY("file:///music/my_song.mp3", [&] { ++finished; });
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(sounds.LoadDIY(), nullptr);
    game.frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sounds.LoadDIY(), sounds.diyAudio);
}

TEST(SoundAssetManager, PreLoadDIYOfAnotherSongLoadsItsOwnFile) {
    SoundPackage game;
    auto& sounds = SoundAssetManager::Instance();
    sounds.diyAudio = AudioClip::fromSamples("latest", 48000, 1, constantSamples(0.1f, 0.5));
    // The name differs from "latest", so the imported clip must not stand in for it. The
    // characters #, ? and % have a meaning in addresses but here belong to the file name.
    int finished = 0;
    // Not the clip imported last, and no such file: none, so the level says so.
    sounds.PreLoadDIY("file:///nowhere/older #1?%.mp3", [&] { ++finished; });
    for (int i = 0; i < 5 && finished == 0; ++i) game.frame();
    // The callback runs once even when the load fails, so whoever waits for it is not left
    // hanging.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sounds.LoadDIY(), nullptr);
}

}  // namespace
}  // namespace qv::game
