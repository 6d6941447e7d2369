/*
 * Binds the toggles once in Initialize and sends their changes to onValueChanged, which recolours
 * all labels from the toggles' present state and, for a tab turning on, calls the handlers.
 */
#include "ui/lists/ui_shop_tab_menus.h"

#include "core/game_log.h"
#include "core/utils.h"
#include "platform/canvas/text.h"
#include "ui/lists/ui_tab_menus.h"

namespace qv::game {

bool UIShopTabMenus::Initialize() {
    mToggleList.clear();
    if (Object* group = Control("ToggleGroup"))
        mToggleList = bindTabs(*group, lifetime(), [this](bool on) { onValueChanged(on); });
    // Colours the labels at the start and reports the tab that is already on to the handlers added
    // by then.
    onValueChanged(true);
    return UIItem::Initialize();
}

Toggle* UIShopTabMenus::GetToggle(int index) const {
    // Callers may pass any index; one outside the strip gives null.
    if (index < 0 || index >= tabCount()) return nullptr;
    return mToggleList[static_cast<std::size_t>(index)].get();
}

void UIShopTabMenus::SetToggle(int tab) {
    for (int i = 0; i < tabCount(); ++i)
        if (Toggle* t = GetToggle(i)) t->setIsOn(i == tab);
}

void UIShopTabMenus::onValueChanged(bool raised) {
    for (int i = 0; i < tabCount(); ++i) {
        Toggle* t = GetToggle(i);
        if (!t) continue;
        if (Text* label = t->object().getComponentInChildren<Text>(true))
            label->color = t->isOn() ? Color{1, 1, 1, 1} : Utils::HexToColor(kOffColor);
        else
            GameLog::Warn("Toggle Text Is Null ");
        // A tab turning off only needs the new colours; reporting then would name the tab that is
        // on a second time.
        if (!raised || !t->isOn()) continue;
        // A handler may add another handler, which could move the vector's storage during the
        // loop, so a copy is walked. The added one is first called at the next change.
        auto handlers = onToggleChange;
        for (auto& h : handlers)
            if (h) h(i, *t);
    }
}

}  // namespace qv::game
