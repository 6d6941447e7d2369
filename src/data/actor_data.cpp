/*
 * Binds the actor table's column names to the members of ActorData, in a list built once and then
 * shared.
 */
#include "data/actor_data.h"

namespace qv::game {

const TableFields<ActorData>& ActorData::Fields() {
    static const auto fields = TableFields<ActorData>()
                                   .field("Id", &ActorData::Id)
                                   .field("Name", &ActorData::Name)
                                   .field("Model", &ActorData::Model);
    return fields;
}

}  // namespace qv::game
