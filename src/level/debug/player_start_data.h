#pragma once
// The start panel's saved choices: the two speeds and the chosen test song.

#include <optional>
#include <string>

#include "data/file_util.h"

namespace qv::game {

struct PlayerStartData {
    float playerSpeedValue = 25;  // world units per second
    float groundSpeedValue = 10;  // world units per second
    int defaultMusicIndex = 0;    // the chosen song toggle
};

template <>
struct SerialFormat<PlayerStartData> {
    static constexpr const char* kTypeName = "PlayerStartData";
    static std::string write(const PlayerStartData& data);
    static std::optional<PlayerStartData> read(const std::string& json);
};

}  // namespace qv::game
