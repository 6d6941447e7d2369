// Every sound the game plays by name, found as the sound loader finds it and
// decoded as it decodes effects: present, crisp from the first millisecond,
// never clipping, of a sensible length and ending without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../resources/sound_fixture.h"
#include "platform/audio/audio_clip.h"
#include "resources/const.h"
#include "resources/package_lookup.h"
#include "ui/sound_manager.h"

namespace qv::game {
namespace {

struct Expected {
    std::string name;
    double shortest, longest;  // s
};

// Effects are short; the calibration clip is a click track of a few seconds.
std::vector<Expected> gameSounds() {
    const double kMin = 0.03, kMax = 3.0;
    std::vector<Expected> sounds;
    for (std::string_view name :
         {Const::Sound_LevelUp, Const::Sound_Revive, Const::Sound_Miss, Const::Sound_Fever,
          Const::Sound_StarActive, Const::Sound_SettlementWhenFailed,
          Const::Sound_SettlementWhenSuccess, Const::Sound_HighestScore, Const::Sound_Diamond,
          Const::Sound_Unlock, Const::Sound_Firework1, Const::Sound_Firework2, Const::Sound_Count,
          Common_Const::Sound_UI_Common_Back, Common_Const::Sound_UI_Common_Click,
          Common_Const::Sound_UI_Common_Select})
        if (std::none_of(sounds.begin(), sounds.end(), [&](auto& s) { return s.name == name; }))
            sounds.push_back({std::string(name), kMin, kMax});
    sounds.push_back({"233", kMin, 0.5});  // the hit: it must not smear into the next note
    sounds.push_back({"tabClick", kMin, 0.5});
    sounds.push_back({"calibration_click", 2.0, 10.0});
    return sounds;
}

// The file the loader would open for a name: the effect folders, any case,
// its usual extensions.
std::optional<std::filesystem::path> findSound(const std::string& name) {
    static const PackageLookup package(QV_CONTENT_DIR);
    for (const char* folder : {"Sounds/SoundFX/", "Sounds/SoundUI/"})
        if (auto file = package.findWithExtensions(folder + name, {".ogg", ".wav", ".mp3"}))
            return file;
    return std::nullopt;
}

// Loudest channel of each frame.
std::vector<float> frameLevels(const AudioClip& clip) {
    const auto samples = clip.samples();
    std::vector<float> levels(static_cast<std::size_t>(clip.frames()));
    for (std::size_t f = 0; f < levels.size(); ++f)
        for (int c = 0; c < clip.channels(); ++c)
            levels[f] = std::max(levels[f], std::fabs(samples[f * clip.channels() + c]));
    return levels;
}

double dbfs(double linear) {
    return 20 * std::log10(std::max(linear, 1e-12));
}

ClipPtr loadSound(const std::string& name) {
    auto file = findSound(name);
    if (!file) return nullptr;
    auto clip = AudioClip::loadFile(file->string());
    EXPECT_TRUE(clip.ok()) << clip.error();
    return clip.ok() ? *clip : nullptr;
}

TEST(SoundEffects, EverySoundIsCrispUnclippedAndEndsQuietly) {
    for (const Expected& sound : gameSounds()) {
        SCOPED_TRACE(sound.name);
        ClipPtr clip = loadSound(sound.name);
        ASSERT_TRUE(clip) << "no sound file for \"" << sound.name << "\"";
        EXPECT_FALSE(clip->damaged());
        const std::vector<float> levels = frameLevels(*clip);
        ASSERT_FALSE(levels.empty());

        const auto first =
            std::find_if(levels.begin(), levels.end(), [](float x) { return dbfs(x) > -40; });
        ASSERT_NE(first, levels.end()) << "silent";
        EXPECT_LE(double(first - levels.begin()) / clip->rate(), 0.002) << "leading silence";

        const float peak = *std::max_element(levels.begin(), levels.end());
        EXPECT_LE(dbfs(peak), -1.0) << "too hot: it would clip in the mix";

        EXPECT_GE(clip->lengthSeconds(), sound.shortest);
        EXPECT_LE(clip->lengthSeconds(), sound.longest);

        // A sound cut off while loud clicks at its end.
        const auto tail = static_cast<std::ptrdiff_t>(0.002 * clip->rate());
        const float last = *std::max_element(levels.end() - tail, levels.end());
        EXPECT_LT(dbfs(last), -30) << "ends with a click";
    }
}

// The calibration is only as good as its clip: the clicks must start on
// their beats, 0.5 s apart from 0, or the player calibrates against our error.
TEST(SoundEffects, CalibrationClicksFallOnTheBeat) {
    ClipPtr clip = loadSound("calibration_click");
    ASSERT_TRUE(clip);
    const std::vector<float> levels = frameLevels(*clip);
    const double rate = clip->rate();
    int beats = 0;
    for (double beat = 0; beat < clip->lengthSeconds() - 0.1; beat += 0.5, ++beats) {
        SCOPED_TRACE(beat);
        // Onset: the first frame 20 dB under the peak, searched from 10 ms early.
        const auto from = static_cast<std::size_t>(std::max(0.0, (beat - 0.01) * rate));
        const auto onset = std::find_if(levels.begin() + from, levels.end(),
                                        [](float x) { return dbfs(x) > -23; });
        ASSERT_NE(onset, levels.end());
        EXPECT_NEAR(double(onset - levels.begin()) / rate, beat, 0.002);
        // Between clicks the track is quiet, so each one reads as one event.
        const auto between = levels.begin() + static_cast<std::ptrdiff_t>((beat + 0.25) * rate);
        EXPECT_LT(dbfs(*between), -40);
    }
    EXPECT_EQ(beats, 8);
}

// The whole road in a game: the sound manager asked by name, the asset
// manager finding the package file, the mixer making it heard.
TEST(SoundEffects, TheGamePlaysEverySoundByName) {
    test::SoundGame game;
    std::filesystem::create_directory_symlink(std::filesystem::path(QV_CONTENT_DIR) / "Sounds",
                                              game.package / "Sounds");
    for (const Expected& sound : gameSounds()) {
        SCOPED_TRACE(sound.name);
        game.frames(80);  // 4 s: the sound before has died away
        game.peak();
        SoundManager::Instance().PlaySound(sound.name, 0, false);
        game.frames(4);
        EXPECT_GT(game.peak(), 0.1f) << "not heard";
    }
}

}  // namespace
}  // namespace qv::game
