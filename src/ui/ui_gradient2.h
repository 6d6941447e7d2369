#pragma once
// The full-screen backdrop's two-colour gradient: sets "_TopColor" and
// "_BottomColor" on the material of the raw image on the same object from
// the current theme's backdrop colours, and steps smoothly from one theme to
// the next. The newest colour tween wins; an older one stops at its next step.

#include <memory>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace qv {
class Material;
}

namespace qv::game {

class UIGradient2 : public Component {
  public:
    static constexpr const char* kTopColor = "_TopColor";
    static constexpr const char* kBottomColor = "_BottomColor";

    // Applies the current theme's backdrop colours at once (the argument is
    // not read: the theme asset holds the gradient).
    void ApplyColor(const void* gradient = nullptr);
    // A colour tween of ten steps over `time` seconds, tagged `page`.
    void TweenBackColor(int page, float time);
    void TweenColor(int page, float duration, int times);
    void SetColor(const Color& top, const Color& bot);
    Color GetColorTop();
    Color GetColorBot();
    // Lowers both colours' opacity to 0 in ten steps over `time` seconds.
    void Fade(float time);
    // Both current colours at full opacity again.
    void Resume();

    // Id of the newest colour tween, per game; raise it before TweenBackColor.
    static int& tweenId();

    Color currentTopColor = Color::clear();
    Color currentBotColor = Color::clear();

    // Shown again (the loading screen before each load): the current theme's
    // colours at full opacity, so it never comes back faded from its last hide.
    void onEnable() override;
    std::unique_ptr<Component> clone() const override;

    // The backdrop colours (opaque) of the current theme; false when the
    // theme has no backdrop gradient of two colours.
    static bool backColorsOfTheme(Color& top, Color& bot);

  private:
    Material* material();
    void applyThemeColors();

    // Colours were applied: before that the current colours are the initial
    // transparent black, which Resume must not paint.
    bool applied_ = false;

    std::shared_ptr<Material> _material;
};

}  // namespace qv::game
