/*
 * Keeps the player's wallet and profile in the preferences, with mData_ supplying the value of
 * some keys until they are first written. Init loads those defaults, recounts the star, crown and
 * cup totals from the song table, and stores the login date at the end. Setters write straight to
 * the preferences, where the getters read; only mData_ and the three maxima live in the object.
 */
#include "data/account.h"

#include <fmt/format.h>

#include "core/analytics/game_analytics.h"
#include "core/game_context.h"
#include "core/game_log.h"
#include "core/provided.h"
#include "core/util.h"
#include "data/data_manager.h"
#include "data/equipped_weapon_view.h"
#include "data/saved_date.h"
#include "data/shop_skin_data.h"
#include "data/song_data.h"
#include "data/song_data_manager.h"
#include "data/table_error.h"
#include "data/weapon_data.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

// The outfit worn when none is selected.
constexpr int kDefaultSkinId = 8956;

Preferences& prefs() {
    return GameContext::current().preferences();
}

// Slot 1 gives "SelectedSkin_1". Saved choices are found by this text, so changing it would lose
// them.
std::string skinKey(int index) {
    return fmt::format("SelectedSkin_{}", index);
}

// Reads the package defaults. A missing or malformed file is a packaging
// fault that start-up cannot go past: a wallet read from zeros would look
// like lost progress. It throws before anything is stored, so every saved
// value stays as it is.
AccountData loadAccountData() {
    const auto file = GameContext::current().contentRoot() / Account::kJsonPath;
    // Throws on each call, so the code after a check can dereference its optional.
    const auto fail = [](std::string reason) {
        TableErrorInfo info;
        info.file = std::string(Account::kJsonPath);
        info.reason = std::move(reason);
        throw TableError(std::move(info));
    };
    const std::optional<std::string> text = readFileText(file);
    if (!text) fail("missing from the package");
    GameLog::Debug("Account Json Data {0}", *text);
    std::string error;
    std::optional<AccountData> data = AccountData::fromJson(*text, &error);
    if (!data) fail(error);
    return std::move(*data);
}

}  // namespace

void Account::Init() {
    mData_ = loadAccountData();
    // The first start only sets the flag, which leaves the totals at their defaults; the recounts
    // run from the second start on.
    if (DataManager::hasInitProfile()) {
        UpdateStars();
        UpdateCrowns();
        UpdateCups();
        UpdataMoreHotSongs();
    } else {
        DataManager::SethasInitProfile(true);
    }
    if (const ShopSkinData* skin = ShopSkinDataManager::Instance().GetItem(kDefaultSkinId)) {
        skin->SetIsUnlock(true);
        skin->SetIsOwn(1);
    }
    // Must follow UpdataMoreHotSongs, which compares now with the previous start. Stored earlier,
    // both dates would be equal and the daily values would not be re-armed.
    SetRecentLoginDate(gameNow());
}

// Default is evaluated inside the getter on each call, so it can name mData_. Until the setter
// first runs, the getter returns that default, and nothing is written by reading.
#define QV_ACCOUNT_INT(Name, Key, Default)   \
    int Account::Name() const {              \
        return prefs().getInt(Key, Default); \
    }                                        \
    void Account::Set##Name(int value) {     \
        prefs().setInt(Key, value);          \
    }

QV_ACCOUNT_INT(Gem, "Gem", mData_.Gem)
QV_ACCOUNT_INT(TotalGem, "TotalGem", mData_.TotalGem)
QV_ACCOUNT_INT(CostGem, "CostGem", mData_.CostGem)
QV_ACCOUNT_INT(ResCoin, "ResCoin", mData_.ResCoin)
QV_ACCOUNT_INT(TotalResCoin, "TotalResCoin", mData_.TotalResCoin)
QV_ACCOUNT_INT(CostResCoin, "CostResCoin", mData_.CostResCoin)
QV_ACCOUNT_INT(TotalCrown, "TotalCrown", 0)
QV_ACCOUNT_INT(TotalCup, "TotalCup", 0)
QV_ACCOUNT_INT(TotalheadPhone, "TotalheadPhone", 0)

#undef QV_ACCOUNT_INT

std::string Account::Name() const {
    return prefs().getString("Name", mData_.Name);
}
void Account::SetName(std::string_view value) {
    prefs().setString("Name", value);
}

int Account::TotalStar() const {
    return prefs().getInt("TotalStar", mData_.TotalStar);
}

void Account::SetTotalStar(int value) {
    if (const WeaponData* weapon = WeaponDataManager::Instance().GetInsertWeapon()) {
        const int unlockAt = weapon->GetUnlockNum(0);
        // TotalStar() still reads the old total here, so the event fires only on crossing the
        // threshold. With unlockAt 50, going from 48 to 51 reports it and going from 51 to 52 does
        // not. Storing the value first would silence it.
        if (value >= unlockAt && TotalStar() < unlockAt)
            fireGameEvent("Account", "main_future_complete");
    }
    prefs().setInt("TotalStar", value);
}

int Account::SelectedWeaponId() const {
    return prefs().getInt("SelectedWeapon", kDefaultWeaponId);
}

void Account::SetSelectedWeaponId(int value) {
    prefs().setInt("SelectedWeapon", value);
    // The choice is already stored, so it holds even when there is no view to show it.
    if (EquippedWeaponView* view = provided<EquippedWeaponView>("Account::SetSelectedWeaponId"))
        view->ShowWeapon(value);
}

// An unset slot 0 gives the default outfit, an unset slot 1 gives 0.
std::array<int, 2> Account::GetSelectedSkinId() const {
    return {prefs().getInt(skinKey(0), kDefaultSkinId), prefs().getInt(skinKey(1), 0)};
}

void Account::SetSelectedSkinId(int value, int index) {
    prefs().setInt(skinKey(index), value);
}

WallTime Account::RecentLoginDate() const {
    return readSavedDate("RecentLoginDate", earliestDate());
}
void Account::SetRecentLoginDate(WallTime value) {
    writeSavedDate("RecentLoginDate", value);
}

int Account::GetStar(int songId) const {
    return prefs().getInt(fmt::format("{}", songId), 0);
}
void Account::SetStar(int songId, int star) {
    prefs().setInt(fmt::format("{}", songId), star);
}

void Account::UpdateStars() {
    const auto& songs = SongDataManager::Instance().GetAllItem();
    int total = 0;
    for (const SongData& song : songs) total += song.StarNum();
    // Through the account the game holds, as every other writer does.
    Account* held = DataManager::mAccount();
    (held ? held : this)->SetTotalStar(total);
    // Three stars per song in the table: 10 songs give 30.
    StarMax = 3 * static_cast<int>(songs.size());
}

void Account::UpdateCrowns() {
    int total = 0;
    CrownMax = 0;
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
        // Only songs with a hard level raise the maximum: 4 such songs among 10 give 12.
        if (song.ExistHardLevel == 1) CrownMax += 3;
        total += song.CrownNum();
    }
    SetTotalCrown(total);
}

void Account::UpdateCups() {
    int total = 0;
    CupMax = 0;
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
        if (song.ExistHardLevel == 1) CupMax += 3;
        total += song.CupNum();
    }
    SetTotalCup(total);
}

// Compares calendar dates, not elapsed hours: a start at 23:59 and another at 00:01 count as two
// days. A clock set back re-arms nothing.
void Account::UpdataMoreHotSongs() {
    if (Util::IsNewerDay(gameNow(), RecentLoginDate())) {
        DataManager::SetcanPopMoreHotSongs(1);
        DataManager::SetSettlementTimes(0);
    }
}

}  // namespace qv::game
