// The weapon carousel of the pre-level window: centring, equipping, the
// equipped marks, Return, the one automatic opening and the cells' names
// and models.

#include <gtest/gtest.h>

#include "data/shop_data.h"
#include "data/weapon_data.h"
#include "entry_fixture.h"
#include "flow/equipped_weapon_provider.h"
#include "flow/main_script.h"
#include "songlist/icon/register_icon_components.h"
#include "songlist/prelevel/com_weapon.h"
#include "songlist/prelevel/play_game_wnd.h"
#include "songlist/prelevel/register_prelevel_components.h"
#include "songlist/prelevel/weapon_names.h"
#include "songlist/prelevel/weapon_stand.h"
#include "ui/lists/ui_circular_scroll_view_auto_centered.h"

namespace qv::game::test {
namespace {

constexpr int kBlade = 4001, kGuitar = 4002;

// Every test begins with kBlade equipped, so a browsed weapon can be told from the equipped one by
// comparing it with kBlade.
class Carousel : public EntryGame {
  protected:
    Carousel() {
        registerPrelevelComponents();
        ProvideEquippedWeaponView();  // as the game's start-up does
        registerIconComponents();
        preferences->setInt("show_PlayGameWnd_first", 0);
        MainScript::setNewUser(false);
        account().SetSelectedWeaponId(kBlade);
        song->SetStarNum(2);
    }
    std::shared_ptr<PlayGameWnd> open() {
        GlobalFunc::OpenWnd<PlayGameWnd>();
        frame();
        return PlayGameWnd::Instance();
    }
    // Opens the carousel and lets it settle.
    std::shared_ptr<PlayGameWnd> openCarousel() {
        auto w = open();
        tap(*w->Control("WeaponsBtn"));
        frames(2);
        return w;
    }
    UICircularScrollViewAutoCentered& carousel(PlayGameWnd& w) {
        return *w.Control("ScrollView")->getComponent<UICircularScrollViewAutoCentered>();
    }
    // The cell that shows a weapon.
    static ComWeapon* cellOf(PlayGameWnd& w, int weaponId) {
        // Cells without a ComWeapon, or with no weapon data, are passed over. The result is null
        // when no cell holds the weapon, so callers check it before use.
        Object* content = w.Control("Content", w.Control("ScrollView"));
        for (Object* cell : content->children())
            if (auto* c = cell->getComponent<ComWeapon>();
                c && c->weaponData() && c->weaponData()->Id == weaponId)
                return c;
        return nullptr;
    }
    // False covers two cases: the cell exists but its mark is off, or no cell holds this weapon.
    static bool markShown(PlayGameWnd& w, int weaponId) {
        ComWeapon* c = cellOf(w, weaponId);
        return c && shown(c->object().world().get(c->equipedFlag));
    }
};

// The carousel takes the place of the difficulty choice and HpAd. As the centred weapon is the
// equipped one, duigou is shown and equipButton is not. The tap also sets the showing counter to
// -1, the value at which the window no longer opens the carousel by itself.
TEST_F(Carousel, OpeningCentresTheEquippedWeaponAndShowsItsMark) {
    auto w = openCarousel();
    EXPECT_FALSE(shown(w->Control("Difficulty")));
    EXPECT_FALSE(shown(w->Control("HpAd")));
    EXPECT_TRUE(shown(w->Control("ScrollView")));
    EXPECT_EQ(w->centredWeapon(), kBlade);
    EXPECT_TRUE(shown(w->Control("duigou")));
    EXPECT_FALSE(shown(w->Control("equipButton")));
    EXPECT_EQ(textOf(w->Control("centerWeaponNameTxt")), "Light Blade");
    EXPECT_EQ(DataManager::NotClickWeaponBtnInPlayGameWndTimes(), -1);
    EXPECT_EQ(events("btn_gamebegin_weapon"), 1u);
}

TEST_F(Carousel, EquippingMovesEveryMarkAtOnceAndTellsTheShop) {
    auto w = openCarousel();
    std::vector<std::string> shop;
    GlobalFunc::addListener(
        EMessageType::UpdataShop, kNoFilter, &shop,
        [&shop](const Message& m) { shop.push_back(*m.get<std::string>()); },
        ListenerTiming::Immediate);
    // Index 1 is kGuitar. currentWeapon() follows the centred cell while browsing, so it cannot
    // tell whether a weapon is equipped; the account and the marks are what prove that after the
    // tap.
    carousel(*w).SetIndex(1);
    frames(2);
    EXPECT_EQ(w->centredWeapon(), kGuitar);
    EXPECT_EQ(w->currentWeapon(), kGuitar);  // browsed, not yet equipped
    EXPECT_TRUE(shown(w->Control("equipButton")));
    // A weapon with buffs has its description in gold.
    EXPECT_EQ(w->Control("centerWeaponInfoTxt")->getComponent<Text>()->color, Color(1, 0.8f, 0, 1));

    tap(*w->Control("equipButton"));
    EXPECT_EQ(account().SelectedWeaponId(), kGuitar);
    EXPECT_TRUE(markShown(*w, kGuitar));
    EXPECT_FALSE(markShown(*w, kBlade));
    EXPECT_TRUE(shown(w->Control("duigou")));
    ASSERT_EQ(shop.size(), 1u);
    // The text is the weapon given up, a slash, then the weapon taken: here 4001 was equipped and
    // 4002 replaces it.
    EXPECT_EQ(shop[0], "4001/4002");
    EXPECT_EQ(events("btn_gamebegin_equip"), 1u);
    // The listener holds a reference to the local vector and is keyed by its address, so it has to
    // be removed before the vector goes out of scope.
    GlobalFunc::removeListeners(&shop);
}

// A swipe settles soon after the finger lifts, on the cell the fling was
// heading for, and the name, description and action row follow that cell.
TEST_F(Carousel, ASwipeSettlesPromptlyAndTheInfoFollowsTheCentredCell) {
    // Two long drags, one each way, and a short one. Each gets a new window, and as nothing is
    // equipped in between, each starts again from kBlade.
    for (float dx : {-330.0f, 330.0f, -60.0f}) {
        auto w = openCarousel();
        Object& view = *w->Control("ScrollView");
        dragAt(screenOf(view), {dx, 0}, 12);
        frames(0.8);
        UICircularScrollViewAutoCentered& c = carousel(*w);
        ASSERT_TRUE(c.AutoCentered()) << dx;
        const int centred = w->centredWeapon();
        // The short drag may fall back to the starting cell or move on, so only the long ones must
        // leave kBlade. The checks below hold for both outcomes.
        if (dx != -60.0f) {
            EXPECT_NE(centred, kBlade) << dx;
        }
        // The reported cell is the one standing in the middle of the view.
        ComWeapon* cell = cellOf(*w, centred);
        ASSERT_NE(cell, nullptr) << dx;
        // The centred weapon, the target index and the scroll offset must all point to the same
        // cell. An offset more than one unit from the page value means the view stopped between
        // cells.
        EXPECT_EQ(&cell->object(), c.cellObject(c.TargetIndex())) << dx;
        EXPECT_NEAR(c.content()->anchoredPosition().x,
                    c.PageValues()[static_cast<std::size_t>(c.TargetIndex())], 1)
            << dx;
        EXPECT_EQ(textOf(w->Control("centerWeaponNameTxt")), WeaponDisplayName(*cell->weaponData()))
            << dx;
        EXPECT_EQ(w->currentWeapon(), centred) << dx;
        // The button is offered exactly when the centred weapon differs from the equipped one,
        // which is still kBlade.
        EXPECT_EQ(shown(w->Control("equipButton")), centred != kBlade) << dx;
        w->Close();
        frame();
    }
}

// Browsing to kGuitar and leaving without equipping must put currentWeapon() back to kBlade and
// keep the account's choice. The difficulty event is counted twice: once for the window's opening
// and once when Return brings the choice back.
TEST_F(Carousel, ReturnPutsTheEquippedWeaponBackAndTheChoiceAgain) {
    auto w = openCarousel();
    carousel(*w).SetIndex(1);
    frames(2);
    IReturnable& back = *w;  // what the common back button calls
    back.OnReturnClick();
    EXPECT_FALSE(w->carouselOpen());
    EXPECT_TRUE(shown(w->Control("Difficulty")));
    EXPECT_TRUE(shown(w->Control("HpAd")));
    EXPECT_EQ(w->currentWeapon(), kBlade);
    EXPECT_EQ(account().SelectedWeaponId(), kBlade);
    EXPECT_EQ(events("show_gamebagin_difficulty"), 2u);
}

// The counter goes from 0 to 1 and from 1 to 2 over two showings with the carousel closed. The
// third showing finds 2, opens the carousel and writes -1, so the fourth stays closed.
TEST_F(Carousel, OpensByItselfOnceAtTheThirdShowingUntilTheButtonIsTapped) {
    for (int times : {0, 1}) {
        DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(times);
        auto w = open();
        EXPECT_FALSE(w->carouselOpen());
        EXPECT_EQ(DataManager::NotClickWeaponBtnInPlayGameWndTimes(), times + 1);
        w->Close();
        frame();
    }
    auto third = open();
    EXPECT_TRUE(third->carouselOpen());
    EXPECT_EQ(DataManager::NotClickWeaponBtnInPlayGameWndTimes(), -1);
    third->Close();
    frame();
    EXPECT_FALSE(open()->carouselOpen());
}

TEST_F(Carousel, ACoveredWindowHidesTheCarouselAndBringsItBackOnlyWhenItWasOpen) {
    auto w = openCarousel();
    w->Deactive();
    EXPECT_FALSE(w->carouselOpen());
    w->Active();
    EXPECT_TRUE(w->carouselOpen());
    // The second round trip starts with the carousel closed by Return. It fails if the window
    // still acts on the open state remembered from the first trip.
    w->OnReturnClick();
    w->Deactive();
    w->Active();
    EXPECT_FALSE(w->carouselOpen());
}

TEST_F(Carousel, CellsNameTheirWeaponAndStandInAnIconForAMissingModel) {
    auto w = openCarousel();
    ComWeapon* blade = cellOf(*w, kBlade);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(textOf(blade->nameTxt ? &blade->nameTxt->object() : nullptr), "Light Blade");
    EXPECT_NE(blade->model(), nullptr);
    Object* frame = blade->object().world().get(blade->iconRoot);
    EXPECT_FALSE(shown(frame->find("Icon")));

    // A weapon without a model in the package, and a key without text.
    WeaponData odd;
    // The name key has no text, so the display name falls back to LeftWeaponStr.
    odd.Id = 4999;
    odd.Name = "equipment_title_nothing";
    odd.LeftWeaponStr = "Nothing";
    EXPECT_EQ(WeaponDisplayName(odd), "Nothing");
    {
        // The stand works on the same frame as the cell's own model, so the block ends it before
        // the cell is checked again.
        WeaponStand stand;
        stand.Show(*frame, odd, ComWeapon::kIconWidth);
        EXPECT_EQ(stand.model(), nullptr);
        EXPECT_TRUE(shown(frame->find("Icon")));
    }
    ShopData row;
    row.id = 99;
    // With a product id that is no weapon id, Init must leave both the name and the weapon data
    // alone, not a half-changed cell.
    row.productID = "not a weapon";
    const std::string before = textOf(&blade->nameTxt->object());
    blade->Init(row);  // logged: the cell keeps what it showed
    EXPECT_EQ(textOf(&blade->nameTxt->object()), before);
    EXPECT_EQ(blade->weaponData()->Id, kBlade);
}

// The whole text must be digits. A plain std::stoi would read 40 from "40a1" and skip the blank in
// " 4001"; here both give no id, and so does empty text, rather than 0.
TEST(WeaponIdOf, ReadsOnlyWholeDigits) {
    struct Case {
        const char* text;
        std::optional<int> id;
    };
    for (const Case& c : {Case{"4001", 4001}, Case{"", std::nullopt}, Case{"40a1", std::nullopt},
                          Case{" 4001", std::nullopt}, Case{"4001 ", std::nullopt}})
        EXPECT_EQ(WeaponIdOf(c.text), c.id) << '"' << c.text << '"';
}

}  // namespace
}  // namespace qv::game::test
