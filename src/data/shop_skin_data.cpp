/*
 * Describes the outfit table's columns, finds outfit rows by productID and keeps the player's
 * state of an outfit. The getters and setters here build their key with SavedKey and go straight
 * to the preferences of the current GameContext, so no row changes when state is saved.
 * SettryPlayTime stores the start of a trial, and IsTrying later works out from it whether the
 * trial still runs.
 */
#include "data/shop_skin_data.h"

#include <chrono>

#include <fmt/format.h>

#include "core/game_context.h"
#include "data/saved_date.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

Preferences& prefs() {
    return GameContext::current().preferences();
}

}  // namespace

const TableFields<ShopSkinData>& ShopSkinData::Fields() {
    static const auto fields = TableFields<ShopSkinData>()
                                   .field("id", &ShopSkinData::id)
                                   .field("productID", &ShopSkinData::productID)
                                   .field("Title", &ShopSkinData::Title)
                                   .field("imageName", &ShopSkinData::imageName)
                                   .field("islimited", &ShopSkinData::islimited)
                                   .field("unlockType", &ShopSkinData::unlockType)
                                   .field("cost", &ShopSkinData::cost)
                                   .field("canTry", &ShopSkinData::canTry)
                                   .field("tryTime", &ShopSkinData::tryTime)
                                   .field("desc", &ShopSkinData::desc)
                                   .field("actorId", &ShopSkinData::actorId)
                                   .field("position", &ShopSkinData::position)
                                   .field("prefabName", &ShopSkinData::prefabName);
    return fields;
}

bool ShopSkinData::IsTrying() const {
    // With tryTime 5 the trial lasts 300 s: after 298 s, 2 s remain and the result is true; after
    // 299 s exactly 1 s remains and it is false. An outfit whose trial never started reads the
    // earliest date, so its elapsed time far exceeds the limit.
    if (canTry != 1) return false;
    const double elapsed = std::chrono::duration<double>(gameNow() - tryPlayTime()).count();
    return tryTime * 60.0 - elapsed > 1.0;
}

std::string ShopSkinData::SavedKey(std::string_view suffix) const {
    return fmt::format("Skin_{}{}", id, suffix);
}

void ShopSkinData::SetIsUnlock(bool value) const {
    prefs().setInt(SavedKey("_isUnlock"), value ? 1 : 0);
}
int ShopSkinData::IsOwn() const {
    return prefs().getInt(SavedKey("_IsOwn"));
}
void ShopSkinData::SetIsOwn(int value) const {
    prefs().setInt(SavedKey("_IsOwn"), value);
}
WallTime ShopSkinData::tryPlayTime() const {
    return readSavedDate(SavedKey("_tryPlayTime"), earliestDate());
}
void ShopSkinData::SettryPlayTime(WallTime value) const {
    writeSavedDate(SavedKey("_tryPlayTime"), value);
}

// Hides the inherited GetItem. The scan stops at the first match, so a later row with the same
// productID is never returned.
const ShopSkinData* ShopSkinDataManager::GetItem(int key) const {
    for (const ShopSkinData& row : mItemArray)
        if (row.productID == key) return &row;
    return nullptr;
}

}  // namespace qv::game
