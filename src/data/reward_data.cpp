/*
 * Binds the four columns of a reward row to its members, in a list built once at the first call.
 */
#include "data/reward_data.h"

namespace qv::game {

const TableFields<RewardData>& RewardData::Fields() {
    static const auto fields = TableFields<RewardData>()
                                   .field("ID", &RewardData::ID)
                                   .field("Reward", &RewardData::Reward)
                                   .field("RewardID", &RewardData::RewardID)
                                   .field("Amount", &RewardData::Amount);
    return fields;
}

}  // namespace qv::game
