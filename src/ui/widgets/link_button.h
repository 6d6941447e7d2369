#pragma once
// Underlines a link text with a row of "_" as wide as the text.

#include <functional>

#include "platform/canvas/text.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class LinkButton : public Component {
  public:
    Ref<Text> linkText;

    // Adds the child "Underline" under text. onClickBtn is kept for callers
    // that pass one; nothing is bound to it.
    static void CreateLink(Text* text, const std::function<void()>& onClickBtn);
    // n + 1 underscores, n = textWidth / underscoreWidth rounded half to even.
    static int underscoreCount(float textWidth, float underscoreWidth);

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
