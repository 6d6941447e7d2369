/*
 * Binds the buff table's column names to the members of BuffData.
 */
#include "data/buff_data.h"

namespace qv::game {

const TableFields<BuffData>& BuffData::Fields() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The type columns are bound as plain integers, without a range check here.
    static const auto fields = TableFields<BuffData>()
                                   .field("Id", &BuffData::Id)
                                   .field("Name", &BuffData::Name)
                                   .field("Info", &BuffData::Info)
                                   .field("TriggerType", &BuffData::TriggerType)
                                   .field("EffectType", &BuffData::EffectType)
                                   .field("LifeType", &BuffData::LifeType)
                                   .field("EffectData", &BuffData::EffectData)
                                   .field("LifeCount", &BuffData::LifeCount);
    return fields;
}

}  // namespace qv::game
