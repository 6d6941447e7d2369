#pragma once
// Moves, resizes and re-fonts some UI elements per language: holds one layout
// record per language and applies the current language's record when it is
// created and whenever the language changes. The authoring operations capture
// the current layout into records and write them to the layout file.

#include <vector>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "ui/layout/lang_enum.h"
#include "ui/layout/ui_adjust.h"

namespace qv::game {

class UIOrvek : public Component {
  public:
    int UIId = 0;
    LangEnum type = LangEnum::English;
    std::vector<Ref<RectTransform>> mItems;
    std::vector<UIAdjust> jk;

    void OnHasChanged();
    void ApplyLanguaglePos(LangEnum lang);
    void ApplyUIPos(const UIAdjust& ad);

    // Authoring.
    void DeApplyUIPos(UIAdjust& ad) const;
    void AddOrUpdataOneLangUIPos();
    void UpdataOneUI();
    void ResetFromText();
    void SaveLanguaglePos() const;
    void SwitchLanguage(LangEnum lang) const;

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    int handler_ = 0;  // the language-change registration
};

}  // namespace qv::game
