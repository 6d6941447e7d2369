/*
 * Checks how templates are found, cached and preloaded by name or unit id, and how the lists in
 * the Common folder become asset names. The fixture writes a small package, then has
 * RelativeAssetManager::Init read the lists; the tests ask the character and effect managers for
 * assets and compare the callbacks, the cache contents and the log. The two managers are shared
 * instances, so the cache tests call UnloadAll on them. Misses matter as much as hits: a failed
 * name is cached too, which keeps its warning from being repeated.
 */
#include <gtest/gtest.h>

#include "resources/character_asset_manager.h"
#include "resources/effect_asset_manager.h"
#include "resources/package_template.h"
#include "resources/relative_asset_manager.h"
#include "sound_fixture.h"

namespace qv::game {
namespace {

using test::SoundGame;

const char* kEmpty = "<template><object name=\"Thing\"/></template>";

// File names are written in mixed case on purpose, as the tests ask for them in other spellings.
// The lists have to be in place before Init, which fills its tables from them.
struct TemplateGame : SoundGame {
    TemplateGame() {
        file("Characters/Robot.xml", kEmpty);
        file("Effect/spark.xml", kEmpty);
        file("Effect/Slash_Arc.xml", kEmpty);
        file("Effect/glow.xml", kEmpty);
        // Well-formed XML that still fails to load, because it asks for a component that does not
        // exist.
        file("Effect/broken.xml", "<template><object name=\"A\"><NoSuchPart/></object></template>");
        // Unit 7 lists its own effect; unit 8 reflects 7; unit 9 lists nothing.
        file("Common/dependencies.json", R"({
            "7": {"characters": ["robot"], "effect": ["spark"], "sound": ["zap"], "reflectId": ""},
            "8": {"effect": ["slash_arc"], "reflectId": "7"},
            "9": {"reflectId": ""}})");
        file("Common/gui_module.json", R"({"ShopWnd": ["cards", "tabs"]})");
        file("Common/common_effect.json", R"(["Glow"])");
        file("Common/common_sound.json", R"(["Click"])");
        file("Common/common_gui.json", "[]");
        RelativeAssetManager::Init();
    }
    std::vector<int> answers;
    // The callback keeps a pointer to the fixture, so the fixture must outlive any loading it was
    // handed to.
    std::function<void(int)> record() {
        return [this](int index) { answers.push_back(index); };
    }
};

TEST(CharacterAssetManager, PrefixedAndBareNamesShareTheirKeyAndMissesAreRemembered) {
    TemplateGame game;
    auto& characters = CharacterAssetManager::Instance();
    // The first two names share the key "robot", the third is empty and the fourth has no file.
    // Each still gets its callback with its own index, so a caller that counts answers reaches the
    // end even when names fail.
    characters.Preload({"characters/robot", "ROBOT", "", "ghost"}, game.record());
    EXPECT_EQ(game.answers, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(characters.Load("robot")) << "found ignoring case";
    EXPECT_TRUE(characters.isCached("robot"));
    EXPECT_FALSE(characters.isCached("characters/robot"));
    EXPECT_EQ(game.log.count("[WARN]--Load Charactor error: Not Found Prefab: "
                             "<color=magenta>[characters/ghost-ghost]</color>"),
              1u);
    // The second request is answered from the remembered miss, so the count of warnings below
    // stays at one.
    EXPECT_EQ(characters.Load("ghost"), nullptr);
    EXPECT_EQ(game.log.countStartingWith("[WARN]--Load Charactor error"), 1u) << "miss is silent";
    // Forgets misses as well as loaded templates, which is why the count falls to zero although
    // "ghost" was cached as a miss.
    characters.UnloadAll();
    EXPECT_EQ(characters.cachedCount(), 0u);
}

TEST(EffectAssetManager, UnitIdsLoadTheEffectsTheirRecordsName) {
    TemplateGame game;
    auto& effects = EffectAssetManager::Instance();
    // Unit 9 has an empty record and unit 12 has none; "8" and "effect/Spark" end at the same key
    // "spark"; "broken" fails. Five requests thus give five callbacks but two cache entries.
    effects.Preload({"9", "12", "8", "effect/Spark", "broken"}, game.record());
    EXPECT_EQ(game.answers, (std::vector<int>{0, 1, 2, 3, 4}));
    // Unit 8 reflects 7: "sfx_7", whose record lists "spark".
    EXPECT_TRUE(effects.isCached("spark"));
    // Preloading by id follows the reflection to unit 7 and leaves out unit 8's own effect, unlike
    // GetRelativeEffects(8), which returns both.
    EXPECT_FALSE(effects.isCached("slash_arc"));
    EXPECT_EQ(effects.cachedCount(), 2u)
        << "spark, and broken as a miss; units 9 and 12 load nothing";
    EXPECT_EQ(effects.Load("broken"), nullptr);
    EXPECT_EQ(game.log.countStartingWith(
                  "[WARN]--missing component 'NoSuchPart' (asked by Effect/broken.xml:1"),
              1u)
        << "the unreadable template names itself and the piece it lacks, once";

    effects.UnloadAll();
    // Starting at -1 shows that the callback ran at all; the common list has one entry, so its
    // index is 0.
    int common = -1;
    effects.PreloadCommon([&](int index) { common = index; });
    EXPECT_EQ(common, 0);
    EXPECT_TRUE(effects.Load("glow"));
    EXPECT_EQ(effects.Load("nothing"), nullptr);
    EXPECT_EQ(game.log.count(
                  "[WARN]--Load Effect error: Not Found Prefab: <color=magenta>[nothing]</color>"),
              1u);
}

TEST(RelativeAssetManager, ReflectedRecordsTakeTheListsOfTheOneTheyName) {
    TemplateGame game;
    // The unit's own effects come first, then those of the unit it reflects, in lower case and
    // with the folder in front.
    EXPECT_EQ(RelativeAssetManager::GetRelativeEffects(8),
              (std::vector<std::string>{"effect/slash_arc", "effect/spark"}));
    // Unit 8 lists no sounds itself, so this one comes wholly from unit 7.
    EXPECT_EQ(RelativeAssetManager::GetRelativeSounds(8), std::vector<std::string>{"sound/zap"});
    EXPECT_TRUE(RelativeAssetManager::GetRelativeEffects(99).empty());
    EXPECT_EQ(RelativeAssetManager::GetCommonEffects(), std::vector<std::string>{"effect/glow"});
    EXPECT_EQ(RelativeAssetManager::GetCommonSounds(), std::vector<std::string>{"sound/click"});
    EXPECT_EQ(RelativeAssetManager::GetRelativeModules("shopwnd"),
              (std::vector<std::string>{"gui/cards", "gui/tabs"}))
        << "window names ignore case";
    EXPECT_TRUE(RelativeAssetManager::GetRelativeModules("NoWnd").empty());
    // Filled beforehand so that the call can be seen to empty it. The result is empty too,
    // although the record of unit 7 names a character.
    std::vector<int> units{1};
    EXPECT_TRUE(RelativeAssetManager::GetRelativeCharacters(7, units).empty());
    EXPECT_TRUE(units.empty());
}

TEST(RelativeAssetManager, UnreadableFilesLeaveTheirTablesEmpty) {
    SoundGame game;
    game.file("Common/dependencies.json", "{ not json");
    // Valid JSON of the wrong shape: an object where a list is expected has to be refused like a
    // syntax error.
    game.file("Common/common_effect.json", R"({"an": "object"})");
    RelativeAssetManager::Init();
    EXPECT_TRUE(RelativeAssetManager::GetRelativeEffects(7).empty());
    EXPECT_TRUE(RelativeAssetManager::GetCommonEffects().empty());
    EXPECT_GE(game.log.countStartingWith("[ERROR]--unit dependencies: Common/dependencies.json"),
              1u);
}

TEST(PackageTemplate, AFolderWithOrWithoutItsSlashAndANameInAnyCaseFindTheFile) {
    TemplateGame game;
    // The first element spells out std::pair, which fixes the element type of the list; the other
    // two convert to it. The last case has no folder and carries it in the name instead.
    for (auto [folder, name] :
         {std::pair{"Effect", "Slash_Arc"}, {"Effect/", "slash_arc"}, {"", "effect/SLASH_ARC"}})
        EXPECT_TRUE(loadPackageTemplate(folder, name)) << folder << " + " << name;
    EXPECT_FALSE(loadPackageTemplate("Effect", "missing"));
    EXPECT_FALSE(loadPackageTemplate("Effect", "")) << "an empty name is no template";
    EXPECT_FALSE(loadPackageTemplate("Effect", "broken")) << "an unreadable one gives none";
}

}  // namespace
}  // namespace qv::game
