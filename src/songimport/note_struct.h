#pragma once
// One generated chart row of an imported song: a tap on one lane, perhaps a
// checkpoint ("R") or a star ("S"; the first two carry "C2" and "C3").

#include <cstdint>
#include <string>

namespace qv::game {

struct noteStruct {
    static constexpr std::int32_t kLeft = 128;
    static constexpr std::int32_t kRight = 384;

    std::int32_t Line = kLeft;   // lane: 128 left, 384 right
    std::int32_t StartTime = 0;  // ms from the start of the clip
    std::int32_t EndTime = 0;    // always 0: every generated note is a tap
    std::string Item;            // "", "R" checkpoint or "S" star
    std::string Condition;       // always empty
    std::string Action;          // "", or "C2" / "C3" on the first two stars

    friend bool operator==(const noteStruct&, const noteStruct&) = default;
};

}  // namespace qv::game
