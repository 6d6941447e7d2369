/*
 * Hands a press of the common back button to the active window if that window implements
 * IReturnable. The sound and the analytics event come with every press, whether or not a window
 * handles it.
 */
#include "ui/common/ui_common_return.h"

#include "platform/canvas/button.h"
#include "platform/scene/object.h"
#include "services/analytic_helper.h"
#include "ui/common/returnable.h"
#include "ui/sound_manager.h"
#include "ui/window.h"

namespace qv::game {

bool UICommonReturn::Initialize() {
    UIItem::Initialize();
    Object* self = SelfObject();
    returnButton = self ? self->getComponent<Button>() : nullptr;
    if (returnButton) returnButton->onClick.add(lifetime(), [this] { OnReturnClick(); });
    return true;
}

void UICommonReturn::OnReturnClick() {
    SoundManager::Instance().PlaySound("ui_common_back");
    // The pointer is held during the call, so a window that closes itself in its handler lives
    // until it returns.
    if (auto active = WindowManager::ActiveWindow())
        if (auto* returnable = dynamic_cast<IReturnable*>(active.get()))
            returnable->OnReturnClick();
    AnalyticHelper::FireEvent("btn_back", {}, true, false);
}

}  // namespace qv::game
