#pragma once
// The vocabulary of rewarded ads: why an ad is asked for (AdType, whose name
// is also the placement and the "type" of the ad events), the play state of
// the ad under way, and the requester that is paid (IAdRewarded), held
// weakly through the owner it names.

#include <string_view>

#include "platform/scene/lifetime.h"

namespace qv {
class World;
}

namespace qv::game {

enum class AdType {
    NONE = 0,
    UnlockSong = 1,
    UnlockEquip = 2,
    Continue = 3,
    DoubleReward = 4,
    ShowInts = 5,
    DailyTaskVideo = 6,
    DailyTaskOverVideo = 7,
    FreeDiamonds = 8,
    FreeReviveCoin = 9,
    TryPlayGame = 10,
    RewardGetAll = 11,
    GetHp = 12,
};
std::string_view adTypeName(AdType type);

enum class AdPlayState { NONE = 0, Load = 1, PLAY = 2, GIVEN = 3, FAIL = 4, CLOSE = 5 };
std::string_view adPlayStateName(AdPlayState state);

// Implemented by the windows and cards that ask for rewarded ads; runs once
// the reward of an ad it asked for is granted.
class IAdRewarded {
  public:
    virtual ~IAdRewarded() = default;
    virtual void OnAdRewarded() = 0;
};

// The requester of an ad, reachable while its owner lives (a window's
// lifetime(), a component, an object).
//
//   AdRewardSource(lifetime(), *this)
class AdRewardSource {
  public:
    AdRewardSource() = default;
    AdRewardSource(CallbackOwner owner, IAdRewarded& target) : owner_(owner), target_(&target) {}

    // The requester, or none once its owner is gone.
    IAdRewarded* get(const World& world) const;
    bool empty() const { return target_ == nullptr; }

  private:
    CallbackOwner owner_{ObjectId{}};
    IAdRewarded* target_ = nullptr;
};

}  // namespace qv::game
