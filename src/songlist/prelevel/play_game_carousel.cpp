// The pre-level window's weapon carousel: browsing shows the centred weapon
// in the runner's hands at once; Equip keeps it; Return and Play put the
// equipped weapon back.

#include <string>

#include "core/game_log.h"
#include "core/messages.h"
#include "core/util.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/main_script_values.h"
#include "data/shop_data.h"
#include "data/weapon_data.h"
#include "level/character/player.h"
#include "level/character/unit_info.h"
#include "level/run/game_scene.h"
#include "platform/anim/animator.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"
#include "services/analytic_helper.h"
#include "songlist/prelevel/com_weapon.h"
#include "songlist/prelevel/play_game_wnd.h"
#include "songlist/prelevel/weapon_names.h"
#include "songlist/prelevel/window_objects.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/lists/ui_circular_scroll_view_auto_centered.h"

namespace qv::game {

using namespace prelevel;

namespace {

constexpr float kActionRowGap = 20;  // reference px between the description and the row
const Color kBuffInfoColour{1, 0.8f, 0, 1};
// White at about half strength, 128/255 being roughly 0.5, for a weapon that carries no buff.
const Color kPlainInfoColour{1, 1, 1, 128.0f / 255.0f};

// The weapon stored in the account, or 0 when there is no account.
int equippedWeapon() {
    const Account* account = DataManager::mAccount();
    return account ? account->SelectedWeaponId() : 0;
}

}  // namespace

// Called once from Initialize. The rows are appended without clearing the list, so a second call
// would list each weapon twice. Their order here is the carousel's order: row 0 fills cell 1.
void PlayGameWnd::bindCarousel() {
    for (const ShopData* row :
         shopDataManager::Instance().GetShopDataByType(ShopDataType::equipment))
        shopDatas.push_back(row);
    Object* scrollView = Control("ScrollView");
    if (scrollView) {
        mScrollView = scrollView->getComponent<UICircularScrollViewAutoCentered>();
        // The scroll view's parent is the root, so hiding it also hides whatever stands beside the
        // list.
        carouselRoot_ = idOf(scrollView->parent());
    }
    centerWeaponNameTxt = dialog::textOf(Control("centerWeaponNameTxt"));
    centerWeaponInfoTxt = dialog::textOf(Control("centerWeaponInfoTxt"));
    duihao = idOf(Control("duigou"));
    equipButton = idOf(Control("equipButton"));
    returnBtn = idOf(Control("UICommonReturn"));
    if (!mScrollView)
        GameLog::Error("PlayGameWnd: no weapon carousel \"ScrollView\" in its template");
    dialog::onClick(Control("WeaponsBtn"), [this](Object*) { OnClickWeapons(); });
    dialog::onClick(objectOf(returnBtn), [this](Object*) { OnReturnClick(); });
    dialog::onClick(objectOf(equipButton), [this](Object*) { onClickEquipButton(); });
}

// Reads the root's own switch, not whether its ancestors are active, so OnDeactive can ask it
// while the window is being covered.
bool PlayGameWnd::carouselOpen() const {
    Object* root = objectOf(carouselRoot_);
    return root && root->activeSelf();
}

void PlayGameWnd::showCarousel(bool on) {
    setShown(carouselRoot_, on);
    // The picker's way back takes the place of the window's own back button.
    setShown(returnBtn, on);
    // A new user gets no back button, whether the carousel opens or closes.
    setShown(backBtn, !on && !MainScriptValues::newUser());
    // The carousel stands where the song's marks and the choice were.
    if (Object* header = Control("Header")) header->setActive(!on);
}

// Runs on a tap and also from OnActive, which opens the carousel by itself. OnReturnClick undoes
// the hiding done here, so a control hidden here must be shown again there.
void PlayGameWnd::OnClickWeapons() {
    // A count of -1 matches neither branch in OnActive, which ends both the counting and the
    // automatic opening.
    DataManager::SetNotClickWeaponBtnInPlayGameWndTimes(-1);
    DifficultyLevelActive(false);
    GameScene* level = GameScene::Instance();
    Animator* runner = level && level->mPlayer ? level->mPlayer->GetAnimator() : nullptr;
    if (runner && runner->currentState(0).is("Armature|Idle1")) runner->setTrigger("weapon");
    AnalyticHelper::FireEvent(Event_Type::btn_gamebegin_weapon);
    setShown(mBtnWeapons, false);
    setShown(mAdAddHpBtn, false);
    setShown(pawImg, false);
    showCarousel(true);
    UICircularScrollViewAutoCentered* carousel = mScrollView.get();
    if (!carousel) return;  // logged when the window was built
    // The cells are built at the first opening and kept. Later openings only centre a weapon, and
    // carouselBuilt_ tells OnActive, OnDeactive and ResetText that there is a list to deal with.
    if (!carouselBuilt_) {
        carousel->SetAutoCenteredFunc([this](Object& cell, int i) { AutoCentered(cell, i); });
        carousel->Init([this](Object& cell, int i) { CellInit(cell, i); },
                       [this](Object& cell, int i) { CellClick(cell, i); });
        carousel->ShowList(static_cast<int>(shopDatas.size()));
        carouselBuilt_ = true;
    }
    centreWeapon(currentWeaponID);
}

// SetIndex takes a row counted from 0. A weapon without a shop row leaves the carousel where it
// stands.
void PlayGameWnd::centreWeapon(int weaponId) {
    UICircularScrollViewAutoCentered* carousel = mScrollView.get();
    if (!carousel) return;
    for (std::size_t i = 0; i < shopDatas.size(); ++i)
        if (WeaponIdOf(shopDatas[i]->productID) == weaponId)
            carousel->SetIndex(static_cast<int>(i));
}

void PlayGameWnd::CellInit(Object& cell, int index) {
    // The carousel counts cells from 1 and the shop rows count from 0, so cell 1 shows row 0. A
    // cell 0 would wrap round to the largest size_t and be caught by the range test below.
    const std::size_t row = static_cast<std::size_t>(index - 1);
    ComWeapon* weapon = cell.getComponent<ComWeapon>();
    if (!weapon || row >= shopDatas.size()) {
        GameLog::Error("PlayGameWnd: carousel cell {} has no ComWeapon or no shop row", index);
        return;
    }
    // Cells come from their own template: they take the window's UI layer.
    Util::ChangeChildrenLayer(cell, mScrollView ? mScrollView->object().layer() : cell.layer());
    weapon->Init(*shopDatas[row]);
}

// Turns the cell's number into a row: a tap on cell 3 calls SetIndex(2).
void PlayGameWnd::CellClick(Object&, int index) {
    if (UICircularScrollViewAutoCentered* carousel = mScrollView.get())
        carousel->SetIndex(index - 1);
}

// The heart of browsing: the centred cell sets the texts, the action row, the fields that Equip
// reads later, and the weapon in the runner's hands. The account is not touched, so a browsed
// weapon is not yet an equipped one.
void PlayGameWnd::AutoCentered(Object& cell, int) {
    ComWeapon* weapon = cell.getComponent<ComWeapon>();
    if (!weapon || !weapon->weaponData() || !weapon->shopData()) {
        GameLog::Error("PlayGameWnd: the centred cell shows no weapon");
        return;
    }
    // Kept so that ResetText can write the name and description again in another language.
    cur_wd = weapon->weaponData();
    if (Text* info = centerWeaponInfoTxt.get()) {
        dialog::setText(info, WeaponDisplayInfo(*cur_wd));
        info->color = cur_wd->ExistBuff() ? kBuffInfoColour : kPlainInfoColour;
    }
    dialog::setText(centerWeaponNameTxt.get(), WeaponDisplayName(*cur_wd));
    // The action row sits just under the description, however long it runs.
    Object* button = objectOf(equipButton);
    if (Object* row = button ? button->parent() : nullptr) {
        const float h = centerWeaponInfoTxt ? centerWeaponInfoTxt->preferredHeight() : 0;
        // With a description 60 units high the row goes to y = -20 - 60 = -80.
        RectTransform::of(*row).setAnchoredPosition({0, -kActionRowGap - h});
    }
    _shopdata = weapon->shopData();
    const std::optional<int> id = WeaponIdOf(_shopdata->productID);
    if (!id) {
        GameLog::Error("Wrong productID:  {}", _shopdata->productID);
        return;
    }
    _productID = *id;
    // 1 puts the tick on the weapon already equipped, 2 offers the Equip button.
    ShowView(_productID == equippedWeapon() ? 1 : 2);
    currentWeaponID = cur_wd->Id;
    armRunner(currentWeaponID);
}

// Both marks go off first, so at most one shows; an unknown type leaves both hidden.
void PlayGameWnd::ShowView(int type) {
    setShown(duihao, false);
    setShown(equipButton, false);
    if (type == 1)
        setShown(duihao, true);
    else if (type == 2)
        setShown(equipButton, true);
    else
        GameLog::Error("wrong type view {}", type);
}

void PlayGameWnd::onClickEquipButton() {
    Account* account = DataManager::mAccount();
    if (!account || !_shopdata) return;
    // Read before the account changes, because the message carries both ids as "previous/new":
    // going from weapon 3 to weapon 7 sends "3/7".
    const int previous = account->SelectedWeaponId();
    account->SetSelectedWeaponId(_productID);
    armRunner(_productID);
    EquipMentUI(true);
    GlobalFunc::SendMessage(this, kNoFilter, EMessageType::UpdataShop,
                            std::to_string(previous) + "/" + std::to_string(_productID));
}

void PlayGameWnd::EquipMentUI(bool on) {
    setShown(equipButton, !on);
    setShown(duihao, on);
    if (on && _shopdata)
        AnalyticHelper::FireEvent(Event_Type::btn_gamebegin_equip, {{"eid", _shopdata->productID}});
}

// Leaves browsing without equipping. Resetting currentWeaponID makes the next opening centre the
// equipped weapon and leaves rearmRunner nothing to change at Play.
void PlayGameWnd::OnReturnClick() {
    DifficultyLevelActive(true);
    setShown(mBtnWeapons, true);
    setShown(mAdAddHpBtn, true);
    setShown(pawImg, true);
    showCarousel(false);
    currentWeaponID = equippedWeapon();
    armRunner(currentWeaponID);
}

// Changes what the runner holds and nothing in the account. With no level or runner it does
// nothing; an id missing from the weapon table is logged and the runner keeps the weapon already
// held.
void PlayGameWnd::armRunner(int weaponId) {
    GameScene* level = GameScene::Instance();
    UnitInfo* info = level && level->mPlayer ? level->mPlayer->GetUnitInfo() : nullptr;
    if (!info) return;
    const WeaponData* row = WeaponDataManager::Instance().GetItem(weaponId);
    if (!row) {
        GameLog::Error("PlayGameWnd: weapon {} has no row in the weapon table", weaponId);
        return;
    }
    info->SetWeapons(row);
}

}  // namespace qv::game
