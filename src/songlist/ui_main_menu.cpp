/*
 * Puts the tab bar in its starting state: of the toggles found under its object, the first found
 * is switched on and the others off.
 */
#include "songlist/ui_main_menu.h"

#include "platform/canvas/toggle.h"
#include "platform/scene/object.h"

namespace qv::game {

void UIMainMenu::SetInitData() {
    Object* self = SelfObject();
    if (!self) return;
    std::vector<Toggle*> tabs;
    self->getComponentsInChildren(tabs, true);
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i]->setIsOn(i == 0);
}

}  // namespace qv::game
