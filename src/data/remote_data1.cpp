/*
 * Binds the columns of a tuning row to the members of RemoteData1.
 */
#include "data/remote_data1.h"

namespace qv::game {

const TableFields<RemoteData1>& RemoteData1::Fields() {
    // Built at the first call and shared by all later ones. The strings are the column names and
    // stand apart from the members, so renaming a member does not rename its column.
    static const auto fields = TableFields<RemoteData1>()
                                   .field("Id", &RemoteData1::Id)
                                   .field("DefaultHitSoundData", &RemoteData1::DefaultHitSoundData)
                                   .field("ShakeTime", &RemoteData1::ShakeTime)
                                   .field("ShakeAmount", &RemoteData1::ShakeAmount)
                                   .field("ShakeDecreaseFactor", &RemoteData1::ShakeDecreaseFactor)
                                   .field("ShakeX", &RemoteData1::ShakeX)
                                   .field("ShakeY", &RemoteData1::ShakeY)
                                   .field("ShakeZ", &RemoteData1::ShakeZ);
    return fields;
}

}  // namespace qv::game
