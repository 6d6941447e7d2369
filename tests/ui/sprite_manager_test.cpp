#include <gtest/gtest.h>

#include "platform/canvas/sprite.h"
#include "platform/canvas/sprite_atlas.h"
#include "platform/render/texture.h"
#include "resources/sprite_manager.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// A manager with no package sprites: only what each test gives it.
class SpriteManagerTest : public UiGame {
  protected:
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
    EXPECT_EQ(logged("missing sprite"), 0u);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(SpriteManager::GetSprite("nope"), m.mDefaultSprite);
    // One warning, naming the sprite and where it was asked for.
    EXPECT_EQ(logged("missing sprite 'nope' (asked by sprite_manager_test.cpp:"), 1u);
}

TEST_F(SpriteManagerTest, AtlasesAnswerFirstThenGroupsWithTheFirstSpellingWinning) {
    SpriteManager& m = manager();
    SpriteAtlas::Source source;
    source.name = "Icon_Gem";
    source.image = std::make_shared<Texture>(2, 2);
    m.spriteAtlas.push_back(SpriteAtlas::pack({source}, 64));
    auto first = std::make_shared<SpriteGroup>("first");
    first->Sprites = {named("Cover"), named("icon_gem")};
    auto second = std::make_shared<SpriteGroup>("second");
    second->Sprites = {named("COVER")};
    m.spriteValues = {first, second};
    m.ResetSpriteKey();

    auto gem = SpriteManager::GetSprite("icon_GEM");
    ASSERT_NE(gem, nullptr);
    EXPECT_NE(gem, first->Sprites[1]);  // the atlas's, whatever the case
    EXPECT_EQ(SpriteManager::GetSprite("cOvEr"), first->Sprites[0]);
}

TEST_F(SpriteManagerTest, AMissingGroupEntryIsLoggedAndTheOthersStay) {
    SpriteManager& m = manager();
    auto group = std::make_shared<SpriteGroup>("covers");
    group->Sprites = {named("a"), named("b"), named("c"), nullptr, named("e")};
    m.spriteValues = {group};
    m.ResetSpriteKey();
    EXPECT_EQ(logged("Empty sprite, i 0, j 3"), 1u);
    EXPECT_EQ(SpriteManager::GetSprite("e"), group->Sprites[4]);
}

}  // namespace
}  // namespace qv::game::test
