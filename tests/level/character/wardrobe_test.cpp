// The wardrobe of the package: every outfit, head ornament and weapon that
// the shop offers puts on the runner as the level's set-up does it, and the
// weapons between them carry every weapon buff.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character_fixture.h"
#include "data/account.h"
#include "data/actor_data.h"
#include "data/buff_data.h"
#include "data/data_manager.h"
#include "data/shop_skin_data.h"
#include "data/weapon_data.h"
#include "level/character/rotator.h"
#include "level/character/weapon_manager.h"
#include "platform/anim/animator.h"

namespace qv::game::test {
namespace {

// Buff ids from this range are the ones a weapon can carry.
constexpr int kWeaponBuffFirst = 6000, kWeaponBuffLast = 6999;

// Each test walks the shop's rows through outfits() and sorts them by position: 0 is a body with
// its own actor, 1 is an ornament for the head.
class Wardrobe : public CharacterGame {
  protected:
    const std::vector<ShopSkinData>& outfits() const {
        return ShopSkinDataManager::Instance().GetAllItem();
    }
};

TEST_F(Wardrobe, EachBodyOutfitIsItsOwnRunnerWithTheBonesTheLevelNeeds) {
    std::set<std::string> models;
    int bodies = 0;
    for (const ShopSkinData& outfit : outfits()) {
        if (outfit.position != 0) continue;
        SCOPED_TRACE(outfit.productID);
        ++bodies;
        const ActorData* actor = ActorDataManager::Instance().GetItem(outfit.actorId);
        // A fatal check, because the actor is dereferenced straight after; a row that names no
        // actor ends the test here.
        ASSERT_NE(actor, nullptr);
        // Two outfits on one model would look the same in a level.
        EXPECT_TRUE(models.insert(actor->Model).second) << actor->Model << " worn twice";
        // The model name from the actor's row picks the runner, so the bones looked up below
        // belong to this outfit's own model and not to a shared one.
        UnitInfo& info = makeRunner("Character/" + actor->Model);
        for (const char* bone : {"rig:Head", "rig:LeftJian.002_R", "rig:LeftJian.004_R", "Root"})
            EXPECT_NE(info.ModelChild(bone), nullptr) << bone;
        info.SetWeapons(WeaponDataManager::Instance().GetItem(4001));
        EXPECT_NE(world.get(info.lWeaponObj), nullptr);
        EXPECT_NE(world.get(info.rWeaponObj), nullptr);
        // Each runner is destroyed and a frame run before the next is made, so the runners of
        // earlier rows do not pile up in the world.
        world.destroy(info.object());
        frame();
    }
    // Without a lower bound an empty table would pass, since the loop would check nothing.
    EXPECT_GE(bodies, 5);
    EXPECT_TRUE(models.count(ActorDataManager::Instance().GetItem(3002)->Model));
}

TEST_F(Wardrobe, EachHeadOrnamentSitsOnTheHeadOfEveryRunner) {
    DataManager::InitAllData();
    Account& account = *DataManager::mAccount();
    int ornaments = 0;
    for (const ShopSkinData& ornament : outfits()) {
        if (ornament.position != 1) continue;
        ++ornaments;
        // Every ornament is tried on every body, each time on a fresh runner: 4 ornaments and 5
        // bodies make 20 runners.
        for (const ShopSkinData& body : outfits()) {
            if (body.position != 0) continue;
            SCOPED_TRACE(std::to_string(ornament.productID) + " on " +
                         std::to_string(body.productID));
            const ActorData* actor = ActorDataManager::Instance().GetItem(body.actorId);
            ASSERT_NE(actor, nullptr);
            UnitInfo& info = makeRunner("Character/" + actor->Model);
            Object& head = *info.ModelChild("rig:Head");
            // The head may have children of its own, so the ornament is measured against this
            // count: a head with 2 children must end with 3.
            const std::size_t bare = head.children().size();
            // SetOrnament takes no argument and works from the account's selection, so the
            // selection has to be stored first.
            account.SetSelectedSkinId(ornament.productID, 1);
            info.SetOrnament();
            // Fatal, so that back() below is never called on an empty list; the ornament is
            // expected as the last child.
            ASSERT_EQ(head.children().size(), bare + 1);
            EXPECT_EQ(head.children().back()->name(), ornament.prefabName);
            world.destroy(info.object());
            frame();
        }
    }
    EXPECT_GE(ornaments, 4);
    EXPECT_FALSE(logged("head ornament"));
}

TEST_F(Wardrobe, EveryWeaponSwingsInTheHandSpinsAndPosesAsAPairAndTheBuffsAreAllCarried) {
    // One runner takes every weapon in turn, so the two weapon ids are read again after each
    // SetWeapons.
    UnitInfo& info = makeRunner();
    const WeaponManager& weapons = WeaponManager::Instance();
    std::set<int> carried;
    const auto& rows = WeaponDataManager::Instance().GetAllItem();
    for (const WeaponData& row : rows) {
        SCOPED_TRACE(row.Id);
        info.SetWeapons(&row);
        for (ObjectId id : {info.lWeaponObj, info.rWeaponObj}) {
            Object* weapon = world.get(id);
            ASSERT_NE(weapon, nullptr);
            Animator* animator = weapon->getComponentInChildren<Animator>(true);
            ASSERT_NE(animator, nullptr);
            EXPECT_TRUE(animator->currentState().is("Armature|hand"));
        }
        // The pair goes by the left weapon's name with "Double" added, both in the manager and
        // among the templates.
        auto pair = weapons.Find(row.LeftWeaponStr + "Double");
        ASSERT_TRUE(pair);
        Object& shown =
            *templates->instantiate("Weapons/" + row.LeftWeaponStr + "Double", world).value();
        ASSERT_FALSE(shown.children().empty());
        EXPECT_NE(shown.children().front()->getComponent<Rotator>(), nullptr);
        // The gift window and the shop cards hold the pair in its pose for show.
        const Animator* pose = shown.getComponentInChildren<Animator>(true);
        ASSERT_NE(pose, nullptr);
        EXPECT_TRUE(pose->hasState(0, "Armature|shop"));
        world.destroy(shown);
        // The set gathers buffs over all rows, so a buff carried by several weapons counts once
        // and no single weapon needs them all.
        for (int buff : row.GetBuffIds()) carried.insert(buff);
    }
    EXPECT_GE(rows.size(), 12u);
    for (const BuffData& buff : BuffDataManager::Instance().GetAllItem()) {
        // Both ends belong to the range: 6000 and 6999 are checked, 5999 and 7000 are skipped.
        if (buff.Id < kWeaponBuffFirst || buff.Id > kWeaponBuffLast) continue;
        EXPECT_TRUE(carried.count(buff.Id)) << "no weapon carries buff " << buff.Id;
    }
}

}  // namespace
}  // namespace qv::game::test
