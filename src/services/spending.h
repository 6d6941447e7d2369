#pragma once
// The game's facade (GlobalFunc) for spending the two spendable currencies.

#include "core/cost_type.h"

namespace qv::game::GlobalFunc {

// Takes count gems or revive coins from the account; false (nothing taken,
// no message) when the balance is short. Any other kind takes nothing and
// succeeds. isRecordCost has no effect.
bool PayCost(ECostType type, int count, bool isRecordCost = true);

}  // namespace qv::game::GlobalFunc
