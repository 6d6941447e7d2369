#pragma once
// The shop's tab strip (template "ui/UIShopTabMenus"): the toggles under
// "ToggleGroup" are the tabs, in order. A tab's label is white while it is
// on and lilac while off; a tap plays "tabClick"; the tab that turns on is
// reported with its index, and SetToggle chooses a tab from code.

#include <functional>
#include <vector>

#include "platform/canvas/toggle.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_item.h"

namespace qv::game {

class UIShopTabMenus : public UIItem {
  public:
    using ToggleChangeDelegate = std::function<void(int index, Toggle& toggle)>;

    static constexpr const char* kOffColor = "#9786B9";

    std::string PrefabName() const override { return "UIShopTabMenus"; }

    // Handlers combine: each one added is called.
    void addToggleChange(ToggleChangeDelegate handler) {
        onToggleChange.push_back(std::move(handler));
    }
    // Turns tab `tab` on and every other tab off.
    void SetToggle(int tab);
    Toggle* GetToggle(int index) const;
    int tabCount() const { return static_cast<int>(mToggleList.size()); }

  protected:
    bool Initialize() override;

  private:
    // Recolours every tab; a tab turning on (raised) is reported as well.
    void onValueChanged(bool raised);

    std::vector<ToggleChangeDelegate> onToggleChange;
    std::vector<Ref<Toggle>> mToggleList;
};

}  // namespace qv::game
