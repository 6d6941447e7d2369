#pragma once
// One row of the language list (template "ui/UILanguageItem"). Its data is
// "<language id>_<own name>"; the row shows the name in a size that suits its
// script and its switch on for the current language. Every change of the
// switch, on or off, hands the row's data to onClickAction.

#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/component_ref.h"
#include "ui/lists/ui_scroll_view_item.h"

namespace qv::game {

class UILanguageItem : public UIScrollViewItem {
  public:
    std::string PrefabName() const override { return "UILanguageItem"; }

    // The label size of a language's own name, reference pixels.
    static float NameSize(std::string_view name);
    // The id and the shown name of a row's data: split at the first "_"; the
    // name ends at the next "_", if any.
    static std::pair<std::string, std::string> Split(std::string_view data);

    std::function<void(const std::string&)> onClickAction;

    bool IsOn() const;
    // A tap's worth of change on the row's switch.
    void Flip();

  protected:
    bool Initialize() override;
    bool OnUpdate() override;

  private:
    void OnClickItem(bool on);

    Ref<Text> mLanguageName;
    Ref<Toggle> mToggle;
};

}  // namespace qv::game
