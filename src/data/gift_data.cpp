/*
 * Binds the table columns of a gift to its fields and keeps the player's received state in the
 * preferences, apart from the table row. The flag and the time are stored separately, and neither
 * setter touches the other. Reading the flag can also write it, because the daily reset happens
 * inside IsReceived.
 */
#include "data/gift_data.h"

#include <fmt/format.h>

#include "core/game_context.h"
#include "core/util.h"
#include "data/saved_date.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

Preferences& prefs() {
    return GameContext::current().preferences();
}

}  // namespace

const TableFields<GiftData>& GiftData::Fields() {
    static const auto fields = TableFields<GiftData>()
                                   .field("Id", &GiftData::Id)
                                   .field("Type", &GiftData::Type)
                                   .field("WeaponId", &GiftData::WeaponId)
                                   .field("Num", &GiftData::Num)
                                   .field("IsLimit", &GiftData::IsLimit)
                                   .field("TargetCount", &GiftData::TargetCount)
                                   .field("IsDailyRefresh", &GiftData::IsDailyRefresh)
                                   .field("ImgSize", &GiftData::ImgSize);
    return fields;
}

std::string GiftData::SavedKey(std::string_view suffix) const {
    return fmt::format("Gift_{}{}", Id, suffix);
}

int GiftData::IsReceived() const {
    // The reset leaves the stored time alone, so a daily gift keeps reading 0 until
    // SetReceivedTime stores today, even after SetIsReceived(1).
    if (IsDailyRefresh == 1 && Util::IsNewerDay(gameNow(), ReceivedTime())) {
        prefs().setInt(SavedKey("_IsReceived"), 0);
        return 0;
    }
    return prefs().getInt(SavedKey("_IsReceived"));
}
void GiftData::SetIsReceived(int value) const {
    prefs().setInt(SavedKey("_IsReceived"), value);
}
WallTime GiftData::ReceivedTime() const {
    // Without a stored time the earliest date stands in.
    return readSavedDate(SavedKey("_ReceivedTime"), earliestDate());
}
void GiftData::SetReceivedTime(WallTime value) const {
    writeSavedDate(SavedKey("_ReceivedTime"), value);
}

}  // namespace qv::game
