#pragma once
// The local record of everything the outside analytics services would have
// received: "events.jsonl" in the data folder, one JSON object a line:
//
//   {"time":"2025-03-01T09:30:00Z","service":"analytics","event":"show_adi",
//    "params":{"type":"DoubleReward","u":"1","p":"show_levelwnd"}}
//
// "service" names the receiver ("analytics", "game_analytics", "pages",
// "cloud_analytics", "attribution"); parameters are text, in the order sent.
// A line that cannot be written is logged once per game and dropped: the game
// never waits for or fails on its analytics.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::game {

using TextParams = std::vector<std::pair<std::string, std::string>>;

class EventLog {
  public:
    static constexpr std::string_view kFileName = "events.jsonl";

    // Appends one line to the running game's events.jsonl (nothing without a game).
    static void append(std::string_view service, std::string_view event,
                       const TextParams& params = {});
    static std::filesystem::path file();
};

}  // namespace qv::game
