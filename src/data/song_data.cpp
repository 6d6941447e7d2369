/*
 * Describes the song table's columns, names the enum members that go with them, and reads and
 * writes the player's saved results for a song. SavedKey joins the song id and a suffix, and the
 * getters and setters use that key on the preferences of the current GameContext. SongId must
 * therefore be set before any saved property is touched. The setters are const because they change
 * the preferences and not the row.
 */
#include "data/song_data.h"

#include <array>

#include <fmt/format.h>

#include "core/game_context.h"
#include "data/saved_date.h"
#include "data/table_util.h"
#include "platform/base/log.h"
#include "platform/base/number_format.h"
#include "platform/base/preferences.h"
#include "platform/base/random.h"
#include "platform/base/text.h"

namespace qv::game {
namespace {

Preferences& prefs() {
    return GameContext::current().preferences();
}

// The value 4 has no member here, just as in LOCKTYPE. The names and numbers must be kept in step
// with the enum by hand.
constexpr std::array<EnumMember, 6> kLockTypes = {
    {{"OPEN", 0}, {"DIAMOND", 1}, {"Try", 2}, {"VIP", 3}, {"Activity", 5}, {"Crowns", 6}}};
constexpr std::array<EnumMember, 7> kSongTypes = {
    {{"NORMAL", 0}, {"YTB", 1}, {"HOT", 2}, {"VIP", 3}, {"POP", 4}, {"EDM", 5}, {"FAVORITE", 6}}};

}  // namespace

// The unnamed argument only selects the overload by its type; its value is not looked at. The
// static EnumInfo outlives the call, so the returned reference stays valid.
const EnumInfo& tableEnumInfo(LOCKTYPE) {
    static const EnumInfo info{"LOCKTYPE", kLockTypes};
    return info;
}

const EnumInfo& tableEnumInfo(SONGTYPE) {
    static const EnumInfo info{"SONGTYPE", kSongTypes};
    return info;
}

// Value 2 gives "HOT"; a value without a member, such as 9, gives "9", so a log line can still
// show it.
std::string SongTypeName(SONGTYPE type) {
    for (const EnumMember& member : kSongTypes)
        if (member.value == static_cast<int>(type)) return std::string(member.name);
    return formatInt(static_cast<int>(type));
}

const TableFields<SongData>& SongData::Fields() {
    // Built on the first call and shared by later ones. The quoted names are the table's column
    // names and the pointers say which member each one fills, so a new column needs both a member
    // and an entry here.
    static const auto fields = TableFields<SongData>()
                                   .field("SongId", &SongData::SongId)
                                   .field("SortId", &SongData::SortId)
                                   .field("Name", &SongData::Name)
                                   .field("Author", &SongData::Author)
                                   .field("RightUpTag", &SongData::RightUpTag)
                                   .field("Cover", &SongData::Cover)
                                   .field("CoverIndex", &SongData::CoverIndex)
                                   .field("CardType", &SongData::CardType)
                                   .field("Rank", &SongData::Rank)
                                   .field("Level", &SongData::Level)
                                   .field("Reward", &SongData::Reward)
                                   .field("UnlockType", &SongData::UnlockType)
                                   .field("UnlockNum", &SongData::UnlockNum)
                                   .field("Theme", &SongData::Theme)
                                   .field("Scene", &SongData::Scene)
                                   .field("Note", &SongData::Note)
                                   .field("File", &SongData::File)
                                   .field("TryStart", &SongData::TryStart)
                                   .field("TryEnd", &SongData::TryEnd)
                                   .field("Volume", &SongData::Volume)
                                   .field("Version", &SongData::Version)
                                   .field("Hard", &SongData::Hard)
                                   .field("RunSpeed", &SongData::RunSpeed)
                                   .field("Snowflake", &SongData::Snowflake)
                                   .field("EventUnlockNum", &SongData::EventUnlockNum)
                                   .field("SceneOriginalColor", &SongData::SceneOriginalColor)
                                   .field("ExistHardLevel", &SongData::ExistHardLevel)
                                   .field("BPM", &SongData::BPM)
                                   .field("Type", &SongData::Type)
                                   .field("Link", &SongData::Link)
                                   .field("HP", &SongData::HP);
    return fields;
}

int SongData::GetUnlockNum(int i) const {
    return TableUtil::UnlockNumAt(UnlockNum, i);
}

int SongData::SnowflakeNum() const {
    const std::vector<std::string> parts = split(Snowflake, '_');
    // The size test comes first so that parts[1] is never read when there is no second part. "3_8"
    // gives 3 and 8, and the result is a number from 3 to 8; "5" has one part and "1_2_3" has
    // three, so both end in the error branch. Spaces around either number are trimmed.
    const auto a = parts.size() == 2 ? parseInt(trim(parts[0])) : std::nullopt;
    const auto b = parts.size() == 2 ? parseInt(trim(parts[1])) : std::nullopt;
    if (!a || !b) {
        log::error("Song {}: Snowflake '{}' is not two whole numbers joined by '_'", SongId,
                   Snowflake);
        return 0;
    }
    return GameContext::current().random().rangeInclusive(*a, *b);
}

std::string SongData::SavedKey(std::string_view suffix) const {
    // The suffix brings its own separator: song 12 with "_StarNum" gives "12_StarNum", and with
    // "hasRecommend" gives "12hasRecommend". Changing a suffix leaves values already saved under
    // the old key unread.
    return fmt::format("{}{}", SongId, suffix);
}

LOCKTYPE SongData::LockType() const {
    // The UnlockType column answers until a value has been saved; from then on the saved one wins,
    // even if the table's column changes.
    return static_cast<LOCKTYPE>(prefs().getInt(SavedKey("_LockType"), UnlockType));
}
void SongData::SetLockType(LOCKTYPE value) const {
    prefs().setInt(SavedKey("_LockType"), static_cast<int>(value));
}
void SongData::SetIsUnLock(bool value) const {
    prefs().setInt(SavedKey("_IsUnLock"), value ? 1 : 0);
}

int SongData::CDNum() const {
    // The type is tested on both reading and writing: a song that is not a video reads 0 whatever
    // is stored, and SetCDNum stores 0 for it whatever value is passed.
    return IsVideoSong() ? prefs().getInt(SavedKey("_CDNum")) : 0;
}
void SongData::SetCDNum(int value) const {
    prefs().setInt(SavedKey("_CDNum"), IsVideoSong() ? value : 0);
}

WallTime SongData::CollectTime() const {
    // A song with no saved date gets the earliest date, so it compares as older than any song that
    // has a real one.
    return readSavedDate(SavedKey("_CollectTime"), earliestDate());
}
void SongData::SetCollectTime(WallTime value) const {
    writeSavedDate(SavedKey("_CollectTime"), value);
}

// The plain saved integers: one key each, default 0.
#define QV_SAVED_INT(Getter, Setter, suffix)     \
    int SongData::Getter() const {               \
        return prefs().getInt(SavedKey(suffix)); \
    }                                            \
    void SongData::Setter(int value) const {     \
        prefs().setInt(SavedKey(suffix), value); \
    }

// Each line defines a getter and a setter over the same suffix, so the two cannot drift apart. The
// suffix need not match the method's name: ModeType is kept under "_Hard".
QV_SAVED_INT(IsOwn, SetIsOwn, "_IsOwn")
QV_SAVED_INT(StarNum, SetStarNum, "_StarNum")
QV_SAVED_INT(CrownNum, SetCrownNum, "_CrownNum")
QV_SAVED_INT(CupNum, SetCupNum, "_CupNum")
QV_SAVED_INT(headPhoneNum, SetheadPhoneNum, "_headPhoneNum")
QV_SAVED_INT(GemNum, SetGemNum, "_GemNum")
QV_SAVED_INT(ScoreNum, SetScoreNum, "_ScoreNum")
QV_SAVED_INT(Fevorite, SetFevorite, "_Fevorite")
QV_SAVED_INT(ModeType, SetModeType, "_Hard")
QV_SAVED_INT(HardTouched, SetHardTouched, "_HardTouched")
QV_SAVED_INT(InfinityTouched, SetInfinityTouched, "_InfinityTouched")
QV_SAVED_INT(hasHardModeToPlay, SethasHardModeToPlay, "_hasHardModeToPlay")
QV_SAVED_INT(hasAnlaStart, SethasAnlaStart, "hasAnlaStart")
QV_SAVED_INT(hasAnlaPass, SethasAnlaPass, "hasAnlaPass")
QV_SAVED_INT(hasRecommend, SethasRecommend, "hasRecommend")

#undef QV_SAVED_INT

}  // namespace qv::game
