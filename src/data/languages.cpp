/*
 * Binds the ID and Text columns to the row's two strings.
 */
#include "data/languages.h"

namespace qv::game {

const TableFields<Languages>& Languages::Fields() {
    static const auto fields =
        TableFields<Languages>().field("ID", &Languages::ID).field("Text", &Languages::Text);
    return fields;
}

}  // namespace qv::game
