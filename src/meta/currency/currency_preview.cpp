/*
 * Builds a page on the Popup layer, fills it with currency bars and reward icons, then sends
 * bursts of flyers to the first bar on a timer. The first bar's gem counter reads shownGems_
 * through a getter, so a burst raises that number and the flyers report to the same counter.
 * onStart must have made the bars before a step does any work, and onDestroy closes them before it
 * removes the page.
 */
#include "meta/currency/currency_preview.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/data_manager.h"
#include "data/reward_icon_data.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "data/weapon_data.h"
#include "meta/currency/resource_track_mover_manager.h"
#include "meta/currency/ui_resource_bar.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"
#include "platform/scene/template_library.h"
#include "platform/scene/world.h"
#include "songlist/icon/ui_base_icon.h"
#include "songlist/library/ui_main_menu.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

constexpr float kBarPitch = 168;   // reference pixels between two bars
constexpr float kIconPitch = 280;  // between two icons
constexpr float kIconsTop = -120;  // the first row of icons, from the middle
constexpr int kPreviewWeapon = 4001;
constexpr int kPreviewSong = 1001;

// The styles shown, top to bottom: home, then the results screen's four
// rank items (stars, crowns, cups, headphones) beside gems and revive coins.
constexpr int kStyles[] = {ResourceOption::Default, ResourceOption::Crown | 12,
                           ResourceOption::Cup | 12, ResourceOption::headPhone | 12};

}  // namespace

void CurrencyPreview::onStart() {
    UIRoot* root = UIRoot::Instance();
    Object* layer = root ? root->SafeLayer(ECanvasLayer::Popup) : nullptr;
    if (!layer) {
        // Returning here leaves bars_ empty, which also keeps onStep idle.
        GameLog::Error("CurrencyPreview: no UI root to show in");
        return;
    }
    Object& page0 = world().create("CurrencyPreviewPage");
    page0.setParent(layer);
    page0.setLayer(layer->layer());
    auto& rt = page0.addComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta make the page exactly as large as its
    // layer.
    rt.setAnchorMin({0, 0});
    rt.setAnchorMax({1, 1});
    rt.setSizeDelta({0, 0});
    page0.addComponent<Image>().color = Color(0.17f, 0.11f, 0.42f, 1);
    Object* page = &page0;
    // The id is kept instead of a pointer, so onDestroy can ask the world whether the page still
    // exists.
    page_ = page->id();
    if (CurrencyBarItem* real = root->ResourceBar()) real->Hide();
    if (MainMenuItem* menu = root->MainMenu()) menu->Hide();
    makeBars(*page);
    makeIcons(*page);
}

void CurrencyPreview::makeBars(Object& page) {
    // Four styles at a pitch of 168 put the bars at -24, -192, -360 and -528.
    float y = -24;
    for (int style : kStyles) {
        auto bar = UIItem::Make<UIResourceBar>(&page);
        bar->SetData(style);
        if (Object* o = bar->SelfObject())
            if (auto* rt = o->getComponent<RectTransform>()) rt->setAnchoredPosition({0, y});
        y -= kBarPitch;
        bars_.push_back(std::move(bar));
    }
    // The first bar counts this preview's own gems, so the player's wallet
    // is left alone.
    if (UIResourceItem* gems = bars_.front()->Item(ResourceOption::Gem)) {
        gems->SetValueGetter([this] { return shownGems_; });
        // Makes the counter run once with the new getter right away instead of waiting for a later
        // update.
        gems->Update();
    }
}

void CurrencyPreview::makeIcons(Object& page) {
    const WeaponData* weapon = WeaponDataManager::Instance().GetItem(kPreviewWeapon);
    const SongData* song = SongDataManager::Instance().GetItem(kPreviewSong);
    // The same weapon is shown three times, and the icons differ only in mShowType: 0, 1 and 2.
    RewardIconData posed(RewardIconType::Weapon, weapon, 1, 1);
    posed.mShowType = 0;
    RewardIconData spinning(RewardIconType::Weapon, weapon, 1, 1);
    spinning.mShowType = 1;
    RewardIconData pair(RewardIconType::Weapon, weapon, 1, 1);
    pair.mShowType = 2;
    const RewardIconData icons[] = {
        RewardIconData(RewardIconType::Diamond, nullptr, 20, 1),
        RewardIconData(RewardIconType::ReviveCoin, nullptr, 3, 1),
        RewardIconData(RewardIconType::Snowflake, nullptr, 5, 1),
        spinning,
        posed,
        pair,
        RewardIconData(RewardIconType::Song, song, 1, 1),
    };
    // Counts the icons placed, not the entries tried, so one that cannot be created leaves no gap.
    // Index 4 gives column 1 and row 1, so x is 0 and y is -120 - 280 = -400.
    int i = 0;
    for (const RewardIconData& data : icons) {
        auto* icon = UIMonoItem::Create<UIBaseIcon>(&page, "UIBaseIcon");
        if (!icon) continue;
        const float x = (static_cast<float>(i % 3) - 1) * kIconPitch;
        const float y = kIconsTop - static_cast<float>(i / 3) * kIconPitch;
        if (auto* rt = icon->object().getComponent<RectTransform>())
            rt->setAnchoredPosition({x, y});
        icon->SetIconData(data, 224);
        ++i;
    }
}

void CurrencyPreview::onStep() {
    if (bars_.empty()) return;
    // untilBurst_ starts at 1, so the first burst comes after about a second and later ones at
    // least kBurstEvery seconds apart. The timer restarts from the full interval and does not
    // carry over any overshoot.
    untilBurst_ -= time().deltaTime;
    if (untilBurst_ > 0) return;
    untilBurst_ = kBurstEvery;
    burst();
}

void CurrencyPreview::burst() {
    // The first bar plays the wallet: each burst brings a few gems that its
    // counter takes in as the flyers land.
    UIResourceBar& bar = *bars_.front();
    UIResourceItem* gems = bar.Item(ResourceOption::Gem);
    UIRoot* root = UIRoot::Instance();
    Camera* camera = root ? root->MainUICamera() : nullptr;
    // Leaves before shownGems_ changes, so no gems are added without flyers; the next try comes a
    // full interval later.
    if (!gems || !camera) return;
    // The total rises before any flyer lands: the first burst takes it from 1200 to 1225, whatever
    // the number of flyers.
    shownGems_ += kBurstGems;
    auto& flyers = ResourceTrackMoverManager::Instance();
    const ObjectId end = bar.GetDiamondTF();
    for (int n = 0; n < ResourceTrackMoverManager::kBurstSize; ++n) {
        // Each launch is matched by one FlyerArrived in that flyer's callback, so the two calls
        // have to stay paired. The start angle grows by 12 per flyer, which fans the burst out:
        // the third one starts 24 past kStartAngle.
        gems->FlyerLaunched();
        flyers.CreateTrackMover(camera, {0, -120, 0}, end,
                                ResourceTrackMoverManager::kStartAngle + 12.0f * n, EndType::UI_TF,
                                flyers.diamondObj, [gems] { gems->FlyerArrived(); });
    }
}

void CurrencyPreview::onDestroy() {
    // The bars sit under the page, so they are closed while their parent still exists.
    for (auto& bar : bars_) bar->Close();
    bars_.clear();
    if (Object* page = world().get(page_)) world().destroy(*page);
}

std::unique_ptr<Component> CurrencyPreview::clone() const {
    // The copy starts with fresh defaults; the page, bars and timer of this instance are not
    // shared with it.
    return std::make_unique<CurrencyPreview>();
}

}  // namespace qv::game
