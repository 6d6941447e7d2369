// The character unit: making the player and its registry, the weapons from
// the tables on the hand bones, and the buff effects.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "character_fixture.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/weapon_data.h"
#include "flow/equipped_weapon_provider.h"
#include "level/character/rotator.h"
#include "level/character/weapon_manager.h"
#include "platform/scene/template_instantiate.h"

namespace qv::game::test {
namespace {

// Checks the character as a unit: its place in the registry, the weapons and ornaments hung on its
// bones, and its link to the account. The equipped-weapon view is provided before a runner exists,
// which lets a choice on the account reach the runner on screen. Objects made by the unit are kept
// as ids and looked up in the world, so a lost one reads as null. Destroying a runner takes effect
// with the next frame, which is why a step comes before the registry is asked again.
class CharacterUnit : public CharacterGame {
  protected:
    CharacterUnit() { ProvideEquippedWeaponView(); }  // as the game's start-up does
};

TEST_F(CharacterUnit, TheCharacterBecomesThePlayerAndLeavesTheRegistryWithIt) {
    UnitInfo& info = makeRunner();
    UnitManager& units = UnitManager::Instance();
    ASSERT_NE(units.GetPlayer(), nullptr);
    EXPECT_EQ(units.GetPlayer(), info.mUnit.get());
    EXPECT_EQ(units.Count(), 1);
    EXPECT_TRUE(logged("UnitManager add [CourierBot],  a total of [1] units."));
    // The name text is cleared, the shield is prepared hidden.
    EXPECT_EQ(info.object().find("Text")->getComponent<TextMesh3D>()->text, "");
    // The shield is made along with the character, under the model's Root, and ShowBuffEffect only
    // switches it on or off.
    Object* shield = world.get(info.buffEffectObjs.at("InvincibleFX"));
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->parent(), info.ModelChild("Root"));
    EXPECT_FALSE(shield->activeSelf());
    info.ShowBuffEffect("InvincibleFX", true);
    EXPECT_TRUE(shield->activeSelf());
    info.ShowBuffEffect("NeverAdded", true);  // ignored

    units.Add(*info.mUnit);  // a second time: still one entry
    EXPECT_EQ(units.Count(), 1);
    UnitInfo& second = makeRunner("Character/CourierBotSnow");
    EXPECT_EQ(units.Count(), 2);
    EXPECT_EQ(units.GetPlayer(), info.mUnit.get());  // the first stays the player

    world.destroy(info.object());
    frame();
    // The place of the player falls empty although a second unit is still registered: nobody is
    // promoted. A character made later takes it, as the end of the test shows.
    EXPECT_EQ(units.GetPlayer(), nullptr);
    EXPECT_EQ(units.Count(), 1);
    EXPECT_TRUE(logged("UnitManager destroy [CourierBot],  a total of [1] units."));
    world.destroy(second.object());
    frame();
    UnitInfo& next = makeRunner();  // the next level's character
    EXPECT_EQ(units.GetPlayer(), next.mUnit.get());
}

TEST_F(CharacterUnit, WeaponsFromTheTableGoOnTheHandBonesTheLeftMirrored) {
    UnitInfo& info = makeRunner();
    WeaponManager& weapons = WeaponManager::Instance();
    EXPECT_TRUE(weapons.Find("Blade"));
    EXPECT_TRUE(weapons.Find("BladeDouble"));
    // One entry for each row of the table; a difference here means that a row was dropped or was
    // entered twice.
    EXPECT_EQ(weapons.weaponDatas.size(), WeaponDataManager::Instance().GetAllItem().size());
    EXPECT_TRUE(weapons.Find("Guitar"));  // every weapon of the table has its model
    EXPECT_TRUE(weapons.Find("GuitarDouble"));

    const WeaponData* blade = WeaponDataManager::Instance().GetItem(4001);
    ASSERT_NE(blade, nullptr);
    info.SetWeapons(blade);
    Object* left = world.get(info.lWeaponObj);
    Object* right = world.get(info.rWeaponObj);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->parent()->name(), "rig:LeftJian.002_R");
    EXPECT_EQ(right->parent()->name(), "rig:LeftJian.004_R");
    // The left weapon is the same model mirrored by a negative z scale, so both hands can share
    // one template.
    EXPECT_EQ(left->transform().localScale(), glm::vec3(1, 1, -1));
    EXPECT_EQ(right->transform().localScale(), glm::vec3(1, 1, 1));
    EXPECT_TRUE(left->getComponent<Animator>()->currentState().is("Armature|hand"));

    info.SetWeapons(blade);  // again: the old pair goes back to the pool first
    Object* hand = info.ModelChild("rig:LeftJian.002_R");
    int blades = 0;
    // Only active children count, since a blade given back to the pool may still hang on the bone
    // while switched off.
    for (Object* child : hand->children())
        blades += child->name() == "Blade" && child->activeSelf();
    EXPECT_EQ(blades, 1);
    // The pool may hand the left hand a blade that was on the right before, so the mirroring has
    // to be set at every equip.
    EXPECT_EQ(world.get(info.lWeaponObj)->transform().localScale(), glm::vec3(1, 1, -1));
    info.SetWeapons(nullptr);  // nothing happens
    EXPECT_NE(world.get(info.rWeaponObj), nullptr);
}

TEST_F(CharacterUnit, WeaponSparklesFollowTheVisualEffectsSettingWithTwoExceptions) {
    UnitInfo& info = makeRunner();
    struct Case {
        const char* name;
        int id;
        int visualEffects;
        bool sparkles;
    };
    // The setting decides for an ordinary blade. The pan stays without sparkles even with the
    // setting on, and 4026 keeps them with it off; that row carries the same name as 4001, so its
    // id must make the difference.
    for (const Case k :
         {Case{"weapon_light_blade", 4001, 1, true}, Case{"weapon_light_blade", 4001, 0, false},
          Case{"equipment_title_pan", 4003, 1, false}, Case{"weapon_light_blade", 4026, 0, true}}) {
        SCOPED_TRACE(k.id);
        DataManager::SetIsVisualEffect(k.visualEffects);
        WeaponData row;
        row.Id = k.id;
        row.Name = k.name;
        // Both hands take the same model, so one row checks the rule on each side. The postfix
        // ends the names of the hand bones, as in rig:LeftJian.002_R.
        row.LeftWeaponStr = row.RightWeaponStr = "Blade";
        row.PositionPostfix = "_R";
        info.SetWeapons(&row);
        for (ObjectId id : {info.lWeaponObj, info.rWeaponObj})
            EXPECT_EQ(world.get(id)->find("Sparks")->activeSelf(), k.sparkles);
    }
}

TEST_F(CharacterUnit, TheSelectedHeadOrnamentSitsOnTheHead) {
    UnitInfo& info = makeRunner();
    // The data has to be initialised before the account is fetched, because the pointer is
    // dereferenced at once.
    DataManager::InitAllData();
    Account& account = *DataManager::mAccount();
    Object& head = *info.ModelChild("rig:Head");
    // The head has children of its own, so ornaments are counted against this number and not
    // against zero.
    const std::size_t bare = head.children().size();
    // An id of 0 stands for no ornament and must add nothing to the head.
    account.SetSelectedSkinId(0, 1);
    info.SetOrnament();
    EXPECT_EQ(head.children().size(), bare);  // none chosen
    account.SetSelectedSkinId(8970, 1);
    info.SetOrnament();
    ASSERT_EQ(head.children().size(), bare + 1);
    EXPECT_EQ(head.children().back()->name(), "RunnerCapBlue");
}

TEST_F(CharacterUnit, ChoosingAWeaponOnTheAccountArmsTheRunnerOnTheScreen) {
    UnitInfo& info = makeRunner();
    DataManager::InitAllData();
    Account& account = *DataManager::mAccount();
    info.SetWeapons(WeaponDataManager::Instance().GetItem(4001));
    // Makes sure the runner starts with the other weapon, so the name found after the choice can
    // only come from the account.
    ASSERT_EQ(world.get(info.rWeaponObj)->name(), "Blade");
    // No SetWeapons call follows: storing the choice must itself re-arm the registered player.
    account.SetSelectedWeaponId(4002);
    EXPECT_EQ(account.SelectedWeaponId(), 4002);
    ASSERT_NE(world.get(info.rWeaponObj), nullptr);
    EXPECT_EQ(world.get(info.rWeaponObj)->name(), "Guitar");

    // Once the runner is gone the choice is only stored.
    world.destroy(info.object());
    frame();
    account.SetSelectedWeaponId(4003);
    EXPECT_EQ(account.SelectedWeaponId(), 4003);
}

TEST_F(CharacterUnit, MissingPartsAreSkipped) {
    // Just a unit and an empty model, with no bones, name text, effect rig or request to register.
    // Each call below has to find its part missing and return without harm.
    templates->addSource("test/Bare",
                         "<template><object name=\"Bare\"><UnitInfo Model=\"Model\"/>"
                         "<object name=\"Model\"/></object></template>");
    Object& bare = *templates->instantiate("test/Bare", world).value();
    UnitInfo& info = *bare.getComponent<UnitInfo>();
    frame();
    EXPECT_EQ(UnitManager::Instance().Count(), 0);  // not asked to register
    info.SetPlayerEffect();
    info.ShowEarphoneEffects(true);
    info.ShowTailEffect(true);
    info.ClickPanelSetState(0, 1);
    info.SetOrnament();
    info.SetWeapons(WeaponDataManager::Instance().GetItem(4001));
    // With no bone to hang it on, no weapon is kept, so the id resolves to nothing.
    EXPECT_EQ(world.get(info.lWeaponObj), nullptr);  // no hand bones
    info.mUnit->InContinuousState(1);
    info.mUnit->ResetEffect();
    // A unit that can't play the miss never counts as having finished it.
    EXPECT_FALSE(info.mUnit->IsMissOver(false));
}

TEST_F(CharacterUnit, ACopiedSpinnerKeepsItsSpeedAndTurns) {
    // Ground pieces are runtime copies: their spinning props must come along.
    Object& source = world.create("Spinner");
    source.addComponent<Rotator>().speed = {0, 0, 90};
    Object& stopped = world.create("Stopped", &source);
    stopped.addComponent<Rotator>().setEnabled(false);
    // The copy must carry over each component's values: the speed on the root and the disabled
    // flag on the child, which would turn if it were lost.
    Object* copy = instantiateCopy(source);
    ASSERT_NE(copy, nullptr);
    Rotator* spin = copy->getComponent<Rotator>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->speed, glm::vec3(0, 0, 90));
    Rotator* still = copy->find("Stopped")->getComponent<Rotator>();
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->enabled());
    // A component type that can't be copied is only logged, so the log is checked as well as the
    // components.
    EXPECT_FALSE(logged("cannot be cloned"));
    const glm::quat before = copy->transform().localRotation();
    frame();
    // The product is the turn between the two rotations, whichever way it goes. A spinner that
    // stood still would give an angle near 0, below the 0.01 radians asked for.
    EXPECT_GT(glm::angle(before * glm::inverse(copy->transform().localRotation())), 0.01f);
}

}  // namespace
}  // namespace qv::game::test
