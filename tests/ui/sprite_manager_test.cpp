/*
 * Checks how a sprite name is turned into a sprite: atlases are asked before groups, case is
 * ignored, and a name that matches nothing gives the default sprite. One fixture installs a bare
 * manager template and lets each test fill the manager's fields by hand, while the other rebuilds
 * the game context over the built package and its real files. In both, template text is added
 * before the test first asks for the manager's instance. Warnings are counted in the log lines
 * that UiGame captures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/canvas/sprite.h"
#include "platform/canvas/sprite_atlas.h"
#include "platform/render/texture.h"
#include "resources/sprite_manager.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

// Nothing but the name is set, so tests tell these sprites apart by pointer.
std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// A manager with no package sprites: only what each test gives it.
class SpriteManagerTest : public UiGame {
  protected:
    // Call this first in a test: the template has to be in the library before Instance() is asked
    // for. The default sprite is replaced by one made here, which gives the tests a known pointer
    // to compare with.
    SpriteManager& manager() {
        templates->addSource(
            "ui/SpriteManager",
            "<template><object name=\"SpriteManager\">"
            "<SpriteManager worldSprites=\"false\" defaultSprite=\"\"/></object></template>");
        SpriteManager* m = SpriteManager::Instance();
        m->mDefaultSprite = named("default");
        return *m;
    }
};

TEST_F(SpriteManagerTest, EmptyOrUnknownNamesGiveTheDefaultSprite) {
    SpriteManager& m = manager();
    EXPECT_EQ(SpriteManager::GetSprite(""), m.mDefaultSprite);
    // An empty name falls back silently; it does not count as a missing sprite.
    EXPECT_EQ(logged("missing sprite"), 0u);
    // Both calls stand on one source line, so they have the same asker and the second adds no
    // warning.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(SpriteManager::GetSprite("nope"), m.mDefaultSprite);
    // One warning, naming the sprite and where it was asked for.
    EXPECT_EQ(logged("missing sprite 'nope' (asked by sprite_manager_test.cpp:"), 1u);
}

TEST_F(SpriteManagerTest, AtlasesAnswerFirstThenGroupsWithTheFirstSpellingWinning) {
    SpriteManager& m = manager();
    SpriteAtlas::Source source;
    // The same name as the second sprite of the first group but for its case, so both places could
    // answer for it.
    source.name = "Icon_Gem";
    source.image = std::make_shared<Texture>(2, 2);
    m.spriteAtlas.push_back(SpriteAtlas::pack({source}, 64));
    auto first = std::make_shared<SpriteGroup>("first");
    first->Sprites = {named("Cover"), named("icon_gem")};
    auto second = std::make_shared<SpriteGroup>("second");
    second->Sprites = {named("COVER")};
    m.spriteValues = {first, second};
    // The groups were assigned directly, so the lookup keys have to be rebuilt before names are
    // asked for.
    m.ResetSpriteKey();

    auto gem = SpriteManager::GetSprite("icon_GEM");
    ASSERT_NE(gem, nullptr);
    EXPECT_NE(gem, first->Sprites[1]);  // the atlas's, whatever the case
    // "Cover" and "COVER" are one key when case is ignored; the sprite of the earlier group keeps
    // it.
    EXPECT_EQ(SpriteManager::GetSprite("cOvEr"), first->Sprites[0]);
}

TEST_F(SpriteManagerTest, AMissingGroupEntryIsLoggedAndTheOthersStay) {
    SpriteManager& m = manager();
    auto group = std::make_shared<SpriteGroup>("covers");
    // The null stands at index 3 of group 0, which the log line gives as i 0, j 3. The entry after
    // it shows that the scan goes on.
    group->Sprites = {named("a"), named("b"), named("c"), nullptr, named("e")};
    m.spriteValues = {group};
    m.ResetSpriteKey();
    EXPECT_EQ(logged("Empty sprite, i 0, j 3"), 1u);
    EXPECT_EQ(SpriteManager::GetSprite("e"), group->Sprites[4]);
}

// The game's own manager as the game loads it: the built package's templates,
// its files under the package root.
class PackageSpriteManagerTest : public UiGame {
  protected:
    // UiGame's constructor has already built a context over the source content. It is dropped
    // before the template library is replaced, and a new one is then made over the package.
    PackageSpriteManagerTest() {
        context.reset();
        templates = std::make_unique<TemplateLibrary>(package);
        makeContext(package, dataDir, &http);
    }
    // The package's manager template with one more group, of these files.
    void addGroup(const std::string& name, const std::string& files) {
        std::ifstream in(package / "ui" / "SpriteManager.xml");
        std::stringstream text;
        text << in.rdbuf();
        std::string source = text.str();
        // The last closing tag is that of the outermost object, so the new group goes in as its
        // last child, after the package's own groups.
        const auto end = source.rfind("</object>");
        ASSERT_NE(end, std::string::npos);
        source.insert(end, "<object name=\"" + name + "\"><SpriteGroup GroupName=\"" + name +
                               "\" sprites=\"" + files + "\"/></object>");
        templates->addSource("ui/SpriteManager", source);
    }

    const std::filesystem::path package = QV_CONTENT_DIR;
};

TEST_F(PackageSpriteManagerTest, TheCardBackgroundsAreAnsweredByTheirGroup) {
    ASSERT_NE(SpriteManager::Instance(), nullptr);
    // The last name is in upper case to cover the case-blind lookup on real files too.
    for (const char* name : {"card", "song_card_pop", "SONG_CARD_SHUIMO"}) {
        SpritePtr sprite = SpriteManager::TryGetSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_NE(sprite, SpriteManager::GetDefaultSprite()) << name;
        EXPECT_NE(sprite->texture, nullptr) << name;
    }
    EXPECT_EQ(logged("missing sprite"), 0u);
    EXPECT_EQ(logged("Empty sprite"), 0u);
}

TEST_F(PackageSpriteManagerTest, AGroupNamingAFileThatIsNotThereWarnsNamingItAndTheGroup) {
    // The first file exists and the second does not, so the good entry comes before the bad one.
    addGroup("extras", "sprites/ui/card.png sprites/ui/no_such_card.png");
    ASSERT_NE(SpriteManager::Instance(), nullptr);
    EXPECT_EQ(logged("missing sprite 'sprites/ui/no_such_card.png' (asked by sprite group "
                     "'extras')"),
              1u);
    EXPECT_EQ(logged("Empty sprite, i 1, j 1"), 1u);  // the second group, its second entry
    // The package's own groups still answer.
    EXPECT_NE(SpriteManager::TryGetSprite("song_card_pop"), nullptr);
}

}  // namespace
}  // namespace qv::game::test
