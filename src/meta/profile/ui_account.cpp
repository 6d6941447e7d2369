/*
 * Passes initialisation straight to UIItem and returns its answer unchanged.
 */
#include "meta/profile/ui_account.h"

namespace qv::game {

bool UIAccount::Initialize() {
    return UIItem::Initialize();
}

}  // namespace qv::game
