/*
 * Starts the results window's fade-out if that window is open; both arguments are ignored.
 */
#include "meta/settlement/hard_mode_tip.h"

#include "meta/settlement/settlement_wnd.h"

namespace qv::game::GlobalFunc {

void TryPopHardModeTip(int /*songId*/, bool /*isTry*/) {
    if (Window<SettlementWnd>::Exist()) SettlementWnd::Instance()->XFadeClose();
}

}  // namespace qv::game::GlobalFunc
