// The item icon on the package's template: how each reward kind fills it,
// its sizes, and the weapon model it poses, turns and gives back.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "data/song_data.h"
#include "data/weapon_data.h"
#include "level/character/register_character_components.h"
#include "level/character/rotator.h"
#include "level/character/weapon_manager.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/sprite_atlas.h"
#include "platform/canvas/ui_direction.h"
#include "platform/canvas/ui_sprites.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object_pool.h"
#include "resources/sprite_manager.h"
#include "songlist/entry_fixture.h"
#include "songlist/icon/register_icon_components.h"
#include "songlist/icon/ui_base_icon.h"
#include "ui/lists/scroll_view_model_and_effect_clip.h"

namespace qv::game::test {
namespace {

class Icon : public EntryGame {
  protected:
    Icon() {
        registerCharacterComponents();
        registerIconComponents();
        for (const char* name : {"Blade", "BladeDouble"})
            WeaponManager::Instance().AddData(name,
                                              *templates->load(std::string("Weapons/") + name));
        weapon.Id = 4001;
        weapon.LeftWeaponStr = "Blade";
        icon = UIMonoItem::Create<UIBaseIcon>(UIRoot::Instance()->SafeLayer(ECanvasLayer::Main),
                                              "UIBaseIcon");
    }
    glm::vec2 size(const Ref<Image>& img) { return img->rectTransform().sizeDelta(); }
    bool on(const Ref<Image>& img) { return img->object().activeSelf(); }
    RewardIconData weaponIcon(int showType) {
        RewardIconData d(RewardIconType::Weapon, &weapon, 1, 1);
        d.mShowType = showType;
        return d;
    }
    // Degrees between o's turn and the turn of these Euler angles.
    float offPose(Object* o, glm::vec3 euler) {
        Object& probe = world.create("Probe");
        probe.transform().setLocalEulerAngles(euler);
        const glm::quat want = probe.transform().localRotation();
        world.destroyImmediate(probe);
        return glm::degrees(glm::angle(o->transform().localRotation() * glm::inverse(want)));
    }
    // A picture of w x h texels, entered as the sprite `name`.
    void addSprite(const std::string& name, int w, int h) {
        SpriteAtlas::Source source;
        source.name = name;
        source.image = std::make_shared<Texture>(w, h);
        world.service<UiSprites>().add(SpriteAtlas::pack({source}, 64));
    }

    WeaponData weapon;
    UIBaseIcon* icon = nullptr;
};

TEST_F(Icon, EachKindShowsItsPictureWithOrWithoutAFrame) {
    ASSERT_NE(icon, nullptr);
    SongData song;
    song.Cover = "covers/cover_1001";
    struct Case {
        RewardIconData data;
        bool frame, image, model;
    };
    const Case cases[] = {
        {RewardIconData(RewardIconType::Diamond, nullptr, 20, 1), false, true, false},
        {RewardIconData(RewardIconType::ReviveCoin, nullptr, 3, 2), false, true, false},
        {RewardIconData(RewardIconType::Song, &song, 1, 1), true, true, false},
        {weaponIcon(1), true, false, true},
        {RewardIconData(RewardIconType::Snowflake, nullptr, 5, 1), true, true, false},
    };
    // One icon filled again and again, as a pooled card does: each fill
    // stands on its own.
    for (const Case& c : cases) {
        icon->SetIconData(c.data);
        SCOPED_TRACE(static_cast<int>(c.data.mIconType));
        EXPECT_EQ(on(icon->mFrame), c.frame);
        EXPECT_EQ(on(icon->mIconImg), c.image);
        EXPECT_EQ(icon->WeaponModel() != nullptr, c.model);
    }
}

TEST_F(Icon, SizesFollowTheWidthAndTheSpriteShape) {
    icon->SetIconData(RewardIconData(RewardIconType::Diamond, nullptr, 1, 1), -1);
    EXPECT_EQ(size(icon->mFrame), glm::vec2(200, 200));    // the template's width
    EXPECT_EQ(size(icon->mIconImg), glm::vec2(194, 194));  // a square sprite
    // The shorter side keeps the icon's size and the longer one grows.
    addSprite("test_wide", 16, 8);
    addSprite("test_tall", 8, 16);
    RewardIconData outfit(RewardIconType::Skin, nullptr, 1, 1);
    outfit.mIconImgName = "test_wide";
    icon->SetIconData(outfit, 100);
    EXPECT_EQ(size(icon->mFrame), glm::vec2(100, 100));
    EXPECT_EQ(size(icon->mIconImg), glm::vec2(188, 94));
    outfit.mIconImgName = "test_tall";
    icon->SetIconData(outfit, 100);
    EXPECT_EQ(size(icon->mIconImg), glm::vec2(94, 188));
    // An unknown picture shows the default sprite rather than nothing.
    outfit.mIconImgName = "no_such_picture";
    icon->SetIconData(outfit, 100);
    EXPECT_EQ(icon->mIconImg->sprite, SpriteManager::GetDefaultSprite());
}

TEST_F(Icon, AWeaponShowsItsModelPosedTurningOrUpright) {
    icon->SetIconData(weaponIcon(0), 200);
    Object* model = icon->WeaponModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->parent(), &icon->mFrame->object());
    EXPECT_EQ(model->layer(), UIBaseIcon::kShownLayer);
    EXPECT_LT(offPose(model, {-21, -34, -24}), 0.05f);
    EXPECT_NEAR(model->transform().localScale().x, UIBaseIcon::kModelScale, 1e-3f);

    weapon.Id = UIBaseIcon::kOwnPoseWeapon;  // modelled the other way round
    icon->SetIconData(weaponIcon(0), 100);
    EXPECT_LT(offPose(icon->WeaponModel(), {-20, -159, 48}), 0.05f);
    EXPECT_NEAR(icon->WeaponModel()->transform().localScale().x, UIBaseIcon::kModelScale / 2,
                1e-3f);

    icon->SetIconData(weaponIcon(2), 200);  // the pair, upright
    EXPECT_EQ(icon->WeaponModel()->name(), "BladeDouble");
    EXPECT_LT(offPose(icon->WeaponModel(), {0, 0, 0}), 0.05f);

    icon->SetIconData(weaponIcon(1), 200);  // turning
    Object* spun = icon->WeaponModel()->children().front();
    Rotator* rotator = spun->getComponent<Rotator>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_TRUE(rotator->enabled());
    const glm::quat before = spun->transform().localRotation();
    frames(0.5);
    EXPECT_GT(glm::degrees(glm::angle(before * glm::inverse(spun->transform().localRotation()))),
              10);
    // Every refill gave the last model back: one model under the frame.
    int models = 0;
    for (Object* c : icon->mFrame->object().children()) models += c->activeSelf();
    EXPECT_EQ(models, 1);
}

TEST_F(Icon, RightToLeftPosesLeanTheReadingWay) {
    // Right to left, the New badge takes the top right corner: the posed
    // model leans its head to the top left, the mirror image of its pose.
    world.service<UiDirection>().setRightToLeft(true);
    icon->SetIconData(weaponIcon(0), 200);
    EXPECT_LT(offPose(icon->WeaponModel(), {-21, 34, 24}), 0.05f);
    weapon.Id = UIBaseIcon::kOwnPoseWeapon;
    icon->SetIconData(weaponIcon(0), 200);
    EXPECT_LT(offPose(icon->WeaponModel(), {-20, 159, -48}), 0.05f);
    icon->SetIconData(weaponIcon(2), 200);  // the upright pair stays upright
    EXPECT_LT(offPose(icon->WeaponModel(), {0, 0, 0}), 0.05f);
    world.service<UiDirection>().setRightToLeft(false);
    icon->SetIconData(weaponIcon(0), 200);
    EXPECT_LT(offPose(icon->WeaponModel(), {-20, -159, 48}), 0.05f);
}

// The farthest any solid vertex of the icon's model lies from the frame's
// centre, along x or y of the frame (reference pixels).
float reachFromCentre(const UIBaseIcon& icon) {
    std::vector<MeshRenderer*> renderers;
    icon.WeaponModel()->getComponentsInChildren(renderers);
    const glm::mat4 toFrame = icon.mFrame->object().transform().worldToLocal();
    float reach = 0;
    for (const MeshRenderer* r : renderers) {
        if (!r->mesh || r->materialName == "additive") continue;
        const glm::mat4 m = toFrame * r->object().transform().localToWorld();
        for (const Vertex& v : r->mesh->vertices) {
            const glm::vec3 p = glm::vec3(m * glm::vec4(v.position, 1));
            reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
        }
    }
    return reach;
}

TEST_F(Icon, LongModelsStayInsideTheirFrame) {
    // Held at the grip, the guitar's body and the umbrella's canopy reached
    // well past the frame's top edge, and so out of a shop card.
    for (const char* name : {"Guitar", "Umbrella", "Blade"}) {
        SCOPED_TRACE(name);
        WeaponManager::Instance().AddData(name, *templates->load(std::string("Weapons/") + name));
        weapon.LeftWeaponStr = name;
        for (int showType : {0, 1}) {
            icon->SetIconData(weaponIcon(showType), 240);
            ASSERT_NE(icon->WeaponModel(), nullptr);
            for (int step = 0; step < 16; ++step) {  // a turning one, over a whole turn
                EXPECT_LE(reachFromCentre(*icon), 120.5f) << showType << " " << step;
                frames(5);  // 22.5 degrees
            }
        }
    }
    // A model that fits is not shrunk: it keeps the common scale.
    weapon.LeftWeaponStr = "Blade";
    icon->SetIconData(weaponIcon(0), 240);
    EXPECT_NEAR(icon->WeaponModel()->transform().localScale().x,
                UIBaseIcon::kModelScale * 240 / 200, 1e-3f);
}

TEST_F(Icon, AModelInAListIsCutAtTheViewsEdgeOrLeavesItWithItsIcon) {
    // A 400 x 400 list view with the icon inside it. A model whose materials
    // all have clipping variants is cut by them at the view's edge and stays
    // drawn; one with a material that has none is kept out of view whole
    // while its icon's middle is outside the view.
    for (bool everyMaterialClips : {true, false}) {
        Object& view = world.create("View");
        view.setParent(UIRoot::Instance()->SafeLayer(ECanvasLayer::Main));
        auto& rect = view.addComponent<RectTransform>();
        rect.setSizeDelta({400, 400});
        auto& clip = view.addComponent<ScrollViewModelAndEffectClip>();
        clip.scrollViewArea = Ref<RectTransform>(&rect);
        icon->object().setParent(&view);
        icon->SetIconData(weaponIcon(1), 200);
        std::vector<MeshRenderer*> meshes;
        icon->WeaponModel()->getComponentsInChildren(meshes, true);
        ASSERT_FALSE(meshes.empty());
        if (!everyMaterialClips) meshes.front()->material().setShader("text");  // has no variant
        icon->SetWeaponScrollViewClipShader();
        frame();
        if (everyMaterialClips) {
            for (MeshRenderer* m : meshes)
                EXPECT_TRUE(m->currentMaterial()->shader().ends_with("ScrollViewClip"));
        }
        EXPECT_EQ(icon->WeaponModel()->layer(), UIBaseIcon::kShownLayer);
        auto& at = icon->object().getComponent<RectTransform>()->transform();
        for (float y : {-260.0f, 260.0f}) {  // scrolled out below, then above
            at.setLocalPosition({0, y, 0});
            frame();
            EXPECT_EQ(icon->WeaponModel()->layer(),
                      everyMaterialClips ? UIBaseIcon::kShownLayer : UIBaseIcon::kHiddenLayer)
                << y << " " << everyMaterialClips;
            at.setLocalPosition({0, 0, 0});
            frame();
            EXPECT_EQ(icon->WeaponModel()->layer(), UIBaseIcon::kShownLayer) << y;
        }
        icon->object().setParent(nullptr);
        world.destroyImmediate(view);
    }
    EXPECT_EQ(logged("has no clipping shader"), 1u);
}

TEST_F(Icon, BadgesAndTheBareLook) {
    weapon.IsNew = 1;
    weapon.LimitedIcon = 1;
    icon->SetIconData(weaponIcon(0), 200, true);
    EXPECT_TRUE(on(icon->newImg));
    EXPECT_TRUE(on(icon->limitImg));
    EXPECT_EQ(icon->mFrame->color.a, 0);  // the model alone
    weapon.SetLockType(3);                // a VIP weapon is never announced as new
    icon->SetIconData(weaponIcon(0), 200);
    EXPECT_FALSE(on(icon->newImg));
    EXPECT_EQ(icon->mFrame->color.a, 1);
    const ObjectId model = icon->WeaponModel()->id();
    icon->SetIconData(RewardIconData(RewardIconType::Diamond, nullptr, 1, 1));
    EXPECT_FALSE(on(icon->newImg));
    EXPECT_FALSE(on(icon->limitImg));
    EXPECT_FALSE(world.service<ObjectPool>().isSpawned(model));  // back in the pool
    icon->SetIconData(weaponIcon(0), 200);
    const ObjectId again = icon->WeaponModel()->id();
    icon->Close();  // closing the card gives its model back too
    frame();
    EXPECT_FALSE(world.service<ObjectPool>().isSpawned(again));
}

}  // namespace
}  // namespace qv::game::test
