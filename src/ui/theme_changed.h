#pragma once
// Re-colours a themed part of the song library whenever the colour theme
// changes (ThemeManager::ChangeTheme): its gradient and its picture.
//   Theme   the picture only;
//   Top     the top-bar gradient;
//   Bottom  the main gradient and the picture, the old look fading out over
//           1 s on two overlays (faderImage with faderGradient, checkFader).
// The theme id is that of the song group the library shows at the top, else
// the game's current theme.

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/canvas/ui_gradient.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game {

class ThemeManager;
struct ThemeData;

enum class ThemeType { Theme = 0, Top = 1, Bottom = 2 };

class ThemeChanged : public Component {
  public:
    ThemeType mThemeType = ThemeType::Theme;
    Ref<Image> mImage;
    // Picture per theme id (sprite names of the world's UiSprites).
    std::vector<std::string> mSprites;
    Ref<Image> faderImage;
    Ref<UIGradient> faderGradient;
    Ref<Image> checkFader;

    void Initialize(ThemeManager& themeManager);
    // Applies the current theme.
    void OnHasChanged();

    // The theme the themed UI shows now (see above).
    static int currentThemeId();
    // Copies a theme gradient onto a gradient effect: first key at the
    // bottom, last at the top, a third key in between as its middle colour.
    static void applyGradient(UIGradient& effect, const ThemeData& theme);

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

    UIGradient* gradient() const { return mGradient.get(); }

  private:
    void fadeOverlay(Image& overlay);

    Ref<UIGradient> mGradient;
    int handler = 0;  // subscription id on the theme asset's event
    bool subscribed_ = false;
};

}  // namespace qv::game
