/*
 * Turns the ad enums into names by using the enum value as an index, so each table must keep the
 * order of its enum, and a value past the table reads as NONE. It also resolves the weakly held
 * requester of an ad.
 */
#include "services/ads/ad_type.h"

#include <array>

#include "platform/scene/world.h"

namespace qv::game {

std::string_view adTypeName(AdType type) {
    static constexpr std::array<std::string_view, 13> kNames{
        "NONE",         "UnlockSong",     "UnlockEquip",    "Continue",
        "DoubleReward", "ShowInts",       "DailyTaskVideo", "DailyTaskOverVideo",
        "FreeDiamonds", "FreeReviveCoin", "TryPlayGame",    "RewardGetAll",
        "GetHp"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "NONE";
}

std::string_view adPlayStateName(AdPlayState state) {
    static constexpr std::array<std::string_view, 6> kNames{"NONE",  "Load", "PLAY",
                                                            "GIVEN", "FAIL", "CLOSE"};
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : "NONE";
}

// The owner is checked on each call, so use the result at once and do not store it.
IAdRewarded* AdRewardSource::get(const World& world) const {
    return target_ && owner_.alive(world) ? target_ : nullptr;
}

}  // namespace qv::game
