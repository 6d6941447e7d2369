/*
 * Converts the start panel's record to JSON text and back. Reading is all or nothing: one bad
 * field rejects the whole record.
 */
#include "level/debug/player_start_data.h"

#include <nlohmann/json.hpp>

namespace qv::game {

std::string SerialFormat<PlayerStartData>::write(const PlayerStartData& data) {
    const nlohmann::json json{{"playerSpeedValue", data.playerSpeedValue},
                              {"groundSpeedValue", data.groundSpeedValue},
                              {"defaultMusicIndex", data.defaultMusicIndex}};
    return json.dump();
}

std::optional<PlayerStartData> SerialFormat<PlayerStartData>::read(const std::string& text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so the next test covers it too.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    PlayerStartData data;
    try {
        // at() throws on an absent key and get() on a value of the wrong type; the catch then
        // drops the partly filled record.
        data.playerSpeedValue = json.at("playerSpeedValue").get<float>();
        data.groundSpeedValue = json.at("groundSpeedValue").get<float>();
        data.defaultMusicIndex = json.at("defaultMusicIndex").get<int>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return data;
}

}  // namespace qv::game
