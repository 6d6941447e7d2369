/*
 * Makes sure the account has star, crown and cup totals with their maxima, copies the maxima into
 * the window, and draws every bar against them. Initialize therefore has to settle the maxima
 * before it calls InitData. BarOf does the arithmetic and fillBar puts the result on the controls.
 * The ad banner follows the window's active state, not its opening.
 */
#include "meta/profile/profile_wnd.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/game_context.h"
#include "core/game_log.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/shop_data.h"
#include "data/song_data_manager.h"
#include "platform/base/random.h"
#include "platform/canvas/rect_transform.h"
#include "services/ads_manager.h"
#include "services/analytic_helper.h"
#include "services/season_period.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {
namespace {

// The bar's fill stops short of the track's rounded ends.
constexpr float kTrackInset = 12;

// The whole text must parse and fit an int: "1024" and "-7" pass, while "", "12a", "+5" and
// "99999999999" fail.
bool isDecimalInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

}  // namespace

// Count 30 of 40 on a track 212 wide gives "(30/40)", share 0.75 and width 0.75 * 200 = 150. A
// count of 50 is cut to 40 and fills the bar. A maximum of zero or less gives share 0 instead of
// dividing, and a negative count keeps its label but also gets share 0.
ProfileWnd::Bar ProfileWnd::BarOf(int count, int max, float trackWidth) {
    Bar bar;
    bar.shown = std::min(count, max);
    bar.label = fmt::format("({}/{})", bar.shown, max);
    bar.share =
        max > 0 ? std::max(0.0f, static_cast<float>(bar.shown) / static_cast<float>(max)) : 0.0f;
    bar.width = bar.share * (trackWidth - kTrackInset);
    return bar;
}

// The result lies between 0 and 888888: the digits 0, 0, 4, 1, 8, 2 build up to 4182.
int ProfileWnd::GetRandomID(Random& random) {
    int id = 0;
    for (int i = 0; i < 6; ++i) id = id * 10 + random.rangeInclusive(0, 8);
    return id;
}

std::pair<int, int> ProfileWnd::EquipmentCount() {
    const auto entries = shopDataManager::Instance().GetShopDataByType(ShopDataType::equipment);
    const int weapons =
        static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const ShopData* e) {
            return isDecimalInt(e->productID);
        }));
    // The total comes first and the weapons second; InitData uses them as maximum and count, in
    // that order.
    return {static_cast<int>(entries.size()), weapons};
}

bool ProfileWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::HideResources;
    Initialize();
    AnalyticHelper::FireEvent("show_profile");
    return WindowBase::OnOpen();
}

void ProfileWnd::Initialize() {
    Account* account = DataManager::mAccount();
    // InitData uses the account without a check, so leaving here keeps it from running with none.
    // OnOpen carries on either way.
    if (!account) {
        GameLog::Error("(ProfileWnd)no account to show");
        return;
    }
    // Totals never counted are counted from the songs; so are maxima, so
    // that a new player sees how far there is to go instead of "(0/0)".
    if (account->TotalStar() <= 0) {
        // The star total alone decides for all three: at zero or below, crowns and cups are
        // recounted too.
        account->UpdateStars();
        account->UpdateCrowns();
        account->UpdateCups();
        DataManager::SethasInitProfile(true);
    } else if (account->StarMax <= 0) {
        // Taken before the updates, which write totals as well as maxima: 12 saved stars are still
        // 12 afterwards, whatever the recount finds.
        const int stars = account->TotalStar(), crowns = account->TotalCrown(),
                  cups = account->TotalCup();
        account->UpdateStars();
        account->UpdateCrowns();
        account->UpdateCups();
        // Only the maxima were missing: the saved totals stay as they were.
        account->SetTotalStar(stars);
        account->SetTotalCrown(crowns);
        account->SetTotalCup(cups);
    }
    // Copied after the branches above, since those may only just have set the maxima.
    StarMax = account->StarMax;
    crownMax = account->CrownMax;
    cupMax = account->CupMax;
    MusicMax = static_cast<int>(SongDataManager::Instance().GetAllItem().size());
    const bool winter = GlobalFunc::DuringChristmas();
    if (Object* head = Control("headImage")) head->setActive(!winter);
    if (Object* head = Control("headImageChris")) head->setActive(winter);
    dialog::onClick(Control("returncast"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    InitData();
}

void ProfileWnd::fillBar(const char* bar, const char* label, int count, int max) {
    // The track's width is not known here, so 0 goes in and the width that comes back is not used;
    // only the label and the share are.
    const Bar shown = BarOf(count, max, 0);
    dialog::setText(dialog::textOf(Control(label)), shown.label);
    // The fill's width is share * (track width - inset), set through its
    // anchors so that it holds whatever width the layout gives the track.
    if (RectTransform* fill = RectTransform::find(Control(bar))) {
        // With share 0.75 on a track 212 wide the anchors span 159 and the size delta takes off 9,
        // which leaves the 150 that BarOf computes. Starting half the inset in, a full bar keeps 6
        // pixels free at each end.
        fill->setAnchorMin({0.0f, 0.5f});
        fill->setAnchorMax({shown.share, 0.5f});
        fill->setSizeDelta({-kTrackInset * shown.share, fill->sizeDelta().y});
        fill->setAnchoredPosition({kTrackInset / 2, 0});
        fill->setPivot({0.0f, 0.5f});
    }
}

void ProfileWnd::InitData() {
    Account* account = DataManager::mAccount();
    // A name never given ("You", or nothing in the package's account) becomes a number.
    if (const std::string name = account->Name(); name == "You" || name.empty())
        account->SetName(std::to_string(GetRandomID(GameContext::current().random())));
    dialog::setPlainText(dialog::textOf(Control("nameText")), "  " + account->Name());
    // These fields hold the capped counts, while fillBar is given the raw totals and leaves the
    // capping to BarOf.
    starsCount = std::min(account->TotalStar(), StarMax);
    crownsCount = std::min(account->TotalCrown(), crownMax);
    cupsCount = std::min(account->TotalCup(), cupMax);
    fillBar("star_process", "star_descText", account->TotalStar(), StarMax);
    fillBar("crown_process", "crown_descText", account->TotalCrown(), crownMax);
    fillBar("cup_process", "cup_descText", account->TotalCup(), cupMax);
    fillBar("music_process", "music_descText", SongDataManager::Instance().GetUnLockSongsNum(),
            MusicMax);
    const auto [entries, weapons] = EquipmentCount();
    fillBar("equipment_process", "equipment_descText", weapons, entries);
}

void ProfileWnd::OnActive() {
    WindowBase::OnActive();
    AdsManager::ShowBanner();
}

void ProfileWnd::OnDeactive() {
    WindowBase::OnDeactive();
    // Counterpart of the ShowBanner call in OnActive; keep the two paired, so that the banner is
    // not left up after the window steps back.
    AdsManager::CloseBanner();
}

}  // namespace qv::game
