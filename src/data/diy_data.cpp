/*
 * Saves and restores an imported song's record as separate preference keys, each a prefix plus the
 * id hashed from the song's name. Reading derives that id itself, while writing relies on the one
 * already in the record.
 */
#include "data/diy_data.h"

#include <cstdint>

#include <fmt/format.h>

#include "core/game_context.h"
#include "core/util.h"
#include "platform/base/preferences.h"

namespace qv::game {
namespace {

Preferences& prefs() {
    return GameContext::current().preferences();
}

std::string key(std::string_view prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

}  // namespace

int DIYData::SongIdOf(std::string_view name) {
    const std::int32_t hash = Util::NameHash(name);
    // Non-positive: a negative hash stays, a positive one is negated.
    return hash < 0 ? hash : -hash;
}

void DIYData::GetFromPresis(std::string_view name) {
    songName = std::string(name);
    // Set before the reads below, which build their keys from it.
    songId = SongIdOf(name);
    audioPath = prefs().getString(key("DIYaudioPath", songId));
    noteName = prefs().getString(key("DIYnoteName", songId), noteName);
    sceneId = prefs().getInt(key("DIYsceneId", songId), sceneId);
    groundSpeed = prefs().getInt(key("DIYgroundSpeed", songId), groundSpeed);
    type = prefs().getInt(key("DIYtype", songId), type);
    videoId = prefs().getString(key("DIYvideoId", songId), videoId);
}

void DIYData::WriteToPresis() const {
    // songId must already match songName, or GetFromPresis will look under other keys.
    prefs().setString(key("DIYaudioPath", songId), audioPath);
    prefs().setString(key("DIYnoteName", songId), noteName);
    prefs().setInt(key("DIYsceneId", songId), sceneId);
    prefs().setInt(key("DIYgroundSpeed", songId), groundSpeed);
    prefs().setInt(key("DIYtype", songId), type);
    prefs().setString(key("DIYvideoId", songId), videoId);
}

}  // namespace qv::game
