#pragma once
// What a price is paid in. Only gems and revive coins are ever spent.

#include <cstdint>

namespace qv::game {

enum class ECostType : std::int32_t {
    Free = 0,
    Star = 1,
    Gem = 2,
    ResCoin = 3,
    Crown = 4,
    Cup = 5,
    headPhone = 6,
};

}  // namespace qv::game
