/*
 * Registers two results components by name and ties each reference name to the field that receives
 * what it points to.
 */
#include "meta/settlement/register_settlement_components.h"

#include "meta/settlement/settle_bottom_ui_panel.h"
#include "meta/settlement/settle_star_animation.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerSettlementComponents() {
    using S = SettleStarAnimation;
    // Templates refer to these strings, so changing one here breaks the match with them.
    ComponentRegistry::define<S>("SettleStarAnimation")
        .reference("starHalo1", &S::starHalo1)
        .reference("starHalo2", &S::starHalo2)
        .reference("star", &S::star);
    using P = SettleBottomUIPanel;
    ComponentRegistry::define<P>("SettleBottomUIPanel")
        .reference("hardModeTip", &P::hardModeTip)
        .reference("hardBtn", &P::hardBtn)
        .reference("newText", &P::newText);
}

}  // namespace qv::game
