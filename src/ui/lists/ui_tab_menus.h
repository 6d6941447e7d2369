#pragma once
// A tab bar over a toggle group: raises onToggleChange for the tab that turns
// on, keeps the chosen tab in view on bars wider than the screen, and shows
// each tab's on and off look. Tab i is the i-th toggle under "ToggleGroup".

#include <functional>
#include <vector>

#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/scene/component_ref.h"
#include "ui/ui_mono_item.h"

namespace qv::game {

// The toggles under a tab bar's group object, in child order: each put in
// the group's toggle group, reporting its changes to onChange while owner
// lives, and playing "tabClick" when tapped.
std::vector<Ref<Toggle>> bindTabs(Object& group, CallbackOwner owner,
                                  std::function<void(bool on)> onChange);

class UITabMenus : public UIMonoItem {
  public:
    using TaggleChangeDelegate = std::function<void(int index, Toggle& toggle)>;

    static constexpr float kTextOffAlpha = 0.5f;
    static constexpr float kImageOffAlpha = 0.6f;
    static constexpr float kImage2OffAlpha = 0.7f;

    std::string PrefabName() const override { return "UITabMenus"; }

    // Handlers combine: each one added is called.
    void addToggleChange(TaggleChangeDelegate handler) {
        onToggleChange.push_back(std::move(handler));
    }
    Toggle* GetToggle(int index) const;
    int tabCount() const { return static_cast<int>(mToggleList.size()); }
    ToggleGroup* group() const { return mToggleGroup.get(); }

    // The bar's set-up: finds the tabs, binds them and applies the looks.
    bool Initialize() override;

    std::unique_ptr<Component> clone() const override;

  private:
    void onValueChanged(bool on);
    void applyLook(Toggle& toggle, bool on);
    void centre(Toggle& toggle);

    std::vector<TaggleChangeDelegate> onToggleChange;
    Ref<ToggleGroup> mToggleGroup;
    std::vector<Ref<Toggle>> mToggleList;
    float screenwidth = 1080;
};

}  // namespace qv::game
