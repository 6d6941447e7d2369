// The weapon card of the song lists: its equip state, the marks following
// every equip, its listeners, and hiding its model.

#include <gtest/gtest.h>

#include "data/weapon_data.h"
#include "entry_fixture.h"
#include "flow/equipped_weapon_provider.h"
#include "songlist/icon/register_icon_components.h"
#include "songlist/prelevel/register_prelevel_components.h"
#include "songlist/prelevel/ui_insert_item.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

constexpr int kPan = 4003, kUmbrella = 4004;  // both of unlock type 3

class InsertCard : public EntryGame {
  protected:
    InsertCard() {
        registerPrelevelComponents();
        ProvideEquippedWeaponView();  // as the game's start-up does
        registerIconComponents();
        account().SetSelectedWeaponId(kPan);
    }
    // The card is created without a parent and filled straight away; the frame then lets it run
    // once before a test looks at it.
    UIInsertItem& make(int weaponId) {
        auto* card = UIMonoItem::Create<UIInsertItem>(nullptr, "UIInsertItem");
        EXPECT_NE(card, nullptr);
        card->SetData(WeaponDataManager::Instance().GetItem(weaponId));
        frame();
        return *card;
    }
    bool equipShown(UIInsertItem& c) { return shown(world.get(c.BtnEquip)); }
    bool markShown(UIInsertItem& c) { return shown(world.get(c.duigou)); }
};

// Only the umbrella card is tapped, yet the pan card must change too: its mark goes and its button
// returns. Each card therefore has to follow the equipped weapon, not just its own button.
TEST_F(InsertCard, TheEquippedWeaponShowsItsMarkAndEquippingAnotherTurnsItIntoAButton) {
    UIInsertItem& pan = make(kPan);
    UIInsertItem& umbrella = make(kUmbrella);
    EXPECT_TRUE(markShown(pan));
    EXPECT_FALSE(equipShown(pan));
    EXPECT_TRUE(equipShown(umbrella));
    EXPECT_EQ(textOf(&pan.WeaponName->object()), "Frying Pan");
    EXPECT_FALSE(shown(world.get(pan.image)));

    tap(*world.get(umbrella.BtnEquip));
    EXPECT_EQ(account().SelectedWeaponId(), kUmbrella);
    EXPECT_TRUE(markShown(umbrella));
    EXPECT_TRUE(equipShown(pan));
    EXPECT_FALSE(markShown(pan));
}

TEST_F(InsertCard, DataSetTwiceListensOnceAndADestroyedCardHearsNothing) {
    UIInsertItem& card = make(kUmbrella);
    card.SetData(WeaponDataManager::Instance().GetItem(kUmbrella));
    // This counter is a separate listener that counts the equip messages themselves, not the
    // card's reactions. It reaches 1 when kUmbrella is selected and 2 when kPan is.
    int heard = 0;
    GlobalFunc::addListener(
        EMessageType::EquipWeapon, kNoFilter, &heard, [&heard](const Message&) { ++heard; },
        ListenerTiming::Immediate);
    account().SetSelectedWeaponId(kUmbrella);
    EXPECT_TRUE(markShown(card));
    // The card is destroyed before the next equip message goes out. A listener left behind would
    // then run on a card that no longer exists.
    world.destroyImmediate(card.object());
    account().SetSelectedWeaponId(kPan);  // no card left to answer
    EXPECT_EQ(heard, 2);
    // The listener refers to a local counter and is keyed by its address, so it is removed before
    // the test returns.
    GlobalFunc::removeListeners(&heard);
}

TEST_F(InsertCard, TheLibraryHidesAndShowsTheModel) {
    UIInsertItem& card = make(kPan);
    Object* icon = world.get(card.baseIcon);
    // The message carries a plain bool under the level filter: false hides baseIcon and true shows
    // it again, on a card that stays in place throughout.
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::SetInsertEquipActive, false);
    EXPECT_FALSE(shown(icon));
    GlobalFunc::SendMessage(nullptr, kFilterLevel, EMessageType::SetInsertEquipActive, true);
    EXPECT_TRUE(shown(icon));
}

}  // namespace
}  // namespace qv::game::test
