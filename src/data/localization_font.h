#pragma once
// Gives the object's Text the font of the UI language (FontManager) for its
// FontType (0 Normal, 1 Bold, 2 Italic, 3 BoldAndItalic), and again after
// every language load.

#include <memory>

#include "platform/scene/component.h"

namespace qv::game {

class LocalizationFont : public Component {
  public:
    int FontType = 0;

    // Applies the font at once (after a text changed its language).
    void OnHasChanged();

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
