#pragma once
// The counters of the currency bar. A style mask is any OR of these flags.

namespace qv::game {

class ResourceOption {
  public:
    static constexpr int Star = 2;
    static constexpr int Gem = 4;
    static constexpr int ResCoin = 8;
    static constexpr int Crown = 16;
    static constexpr int Cup = 32;
    static constexpr int headPhone = 64;

    // Stars, gems and revive coins: the home screens' mask.
    static constexpr int Default = Star | Gem | ResCoin;
    // Every flag, in the order the bar builds its items.
    static constexpr int All[] = {Star, Gem, ResCoin, Crown, Cup, headPhone};
};

}  // namespace qv::game
