/*
 * Reaches the dim backdrop's gradient to recolour it, at once or by a tween, and switches the
 * seasonal button under the UI root. Each call looks its object up afresh and does nothing when it
 * is not there.
 */
#include "ui/backdrop/backdrop_colors.h"

#include "platform/scene/object.h"
#include "ui/backdrop/background_ext_wnd.h"
#include "ui/ui_gradient2.h"
#include "ui/ui_root.h"

namespace qv::game::GlobalFunc {
namespace {

// Asking for the backdrop makes it on first use, so null means that it could not be made or holds
// no gradient.
UIGradient2* backdropGradient() {
    Object* backdrop = BackgroundExtWnd::ExtBackground();
    return backdrop ? backdrop->getComponentInChildren<UIGradient2>(true) : nullptr;
}

}  // namespace

void ChangeBackground(int /*page*/) {
    // The shared number is raised even when no gradient is found; the tween started here carries
    // the new value.
    const int tween = ++UIGradient2::tweenId();
    if (UIGradient2* gradient = backdropGradient()) gradient->TweenBackColor(tween, 1.0f);
}

void SetInitBackGround(int /*page*/) {
    if (UIGradient2* gradient = backdropGradient()) gradient->ApplyColor();
}

void ChrisBowlView(bool turn) {
    UIRoot* root = UIRoot::Instance();
    if (!root) return;
    if (Object* button = root->object().find("Guild/SafeArea/UIBackToTop")) button->setActive(turn);
}

}  // namespace qv::game::GlobalFunc
