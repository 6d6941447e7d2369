/*
 * Reads two backdrop colours from the current theme and writes them both to a material and to a
 * gradient effect on the same object. The current colours are the working state: applying a theme,
 * tweening, fading and resuming change them and then pass them to SetColor, which does the
 * writing. Tweens and fades run as routines that wait between steps, and a tween goes on only
 * while its page equals the shared tween id.
 */
#include "ui/ui_gradient2.h"

#include <algorithm>

#include "core/game_context.h"
#include "platform/base/log.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/ui_gradient.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "resources/theme_manager.h"
#include "services/season_period.h"

namespace qv::game {
namespace {

struct TweenIdState {
    int id = 0;
};

// The colours reach the screen as the vertex colours of a gradient effect on
// the same object (bottom to top), so any UI shader draws the backdrop.
void mirror(Object& object, const Color& top, const Color& bot) {
    UIGradient& effect = object.getOrAddComponent<UIGradient>();
    effect.direction = UIGradient::Direction::Vertical;
    effect.useMiddle = false;
    effect.from = bot;
    effect.to = top;
}

// Adds the same amount at each step. For 0.5 s in 10 steps, red going from 0.2 to 0.7 rises by
// 0.05 every 0.05 s. It starts from the material's colours, so a tween that replaces another
// continues from the shade last shown.
Routine tweenColorRoutine(UIGradient2& self, int page, float duration, int times) {
    Color top, bot;
    if (times <= 0 || !self.backColorsOfTheme(top, bot)) co_return;
    const float interval = duration / static_cast<float>(times);
    const Color startTop = self.GetColorTop();
    const Color startBot = self.GetColorBot();
    const float n = static_cast<float>(times);
    // The alpha step is 0 because each step writes alpha 1 anyway.
    const Color stepTop((top.r - startTop.r) / n, (top.g - startTop.g) / n,
                        (top.b - startTop.b) / n, 0);
    const Color stepBot((bot.r - startBot.r) / n, (bot.g - startBot.g) / n,
                        (bot.b - startBot.b) / n, 0);
    self.currentTopColor = startTop;
    self.currentBotColor = startBot;
    // The id is compared again after each wait: once tweenId() has another value, the older tween
    // ends without writing again. A page that differs from the start makes no step at all.
    for (int i = 0; i < times && page == UIGradient2::tweenId(); ++i) {
        Color& t = self.currentTopColor;
        Color& b = self.currentBotColor;
        t = Color(t.r + stepTop.r, t.g + stepTop.g, t.b + stepTop.b, 1);
        b = Color(b.r + stepBot.r, b.g + stepBot.g, b.b + stepBot.b, 1);
        self.SetColor(t, b);
        co_await waitSeconds(interval);
    }
}

// times must be above 0, as it divides both values; Fade passes 10. Over 1 s the alpha drops by
// 0.1 every 0.1 s.
Routine fadeColorRoutine(UIGradient2& self, float duration, int times) {
    const float interval = duration / static_cast<float>(times);
    const float step = 1.0f / static_cast<float>(times);
    // Only the top alpha ends the loop; both are lowered by the same step, and max keeps rounding
    // from taking them below 0.
    while (self.currentTopColor.a > 0) {
        self.currentTopColor.a = std::max(0.0f, self.currentTopColor.a - step);
        self.currentBotColor.a = std::max(0.0f, self.currentBotColor.a - step);
        self.SetColor(self.currentTopColor, self.currentBotColor);
        co_await waitSeconds(interval);
    }
}

}  // namespace

int& UIGradient2::tweenId() {
    return GameContext::current().statics<TweenIdState>(typeid(TweenIdState)).id;
}

// Takes the raw image's material on first use, or makes one if there is none, and keeps it. A
// material given to the image later is not picked up.
Material* UIGradient2::material() {
    if (!_material) {
        RawImage* image = object().getComponent<RawImage>();
        _material = image && image->material ? image->material : std::make_shared<Material>("ui");
    }
    return _material.get();
}

// On false, top and bot are not written, so callers must return before using them. Keys after the
// second are ignored.
bool UIGradient2::backColorsOfTheme(Color& top, Color& bot) {
    ThemeManager* themes = ThemeManager::Instance();
    const ThemeData* back = themes ? themes->GetBackTheme(GlobalFunc::currentTheme()) : nullptr;
    if (!back || back->gradient.colorKeys().size() < 2) return false;
    top = back->gradient.colorKeys()[0].color.withAlpha(1);
    bot = back->gradient.colorKeys()[1].color.withAlpha(1);
    return true;
}

void UIGradient2::ApplyColor(const void* /*gradient*/) {
    log::error("curTheme>>{}", GlobalFunc::currentTheme());
    applyThemeColors();
}

void UIGradient2::applyThemeColors() {
    Color top, bot;
    if (!backColorsOfTheme(top, bot)) return;
    currentTopColor = top;
    currentBotColor = bot;
    applied_ = true;
    SetColor(top, bot);
}

void UIGradient2::onEnable() {
    applyThemeColors();
}

void UIGradient2::TweenBackColor(int page, float time) {
    TweenColor(page, time, 10);
}

void UIGradient2::TweenColor(int page, float duration, int times) {
    applied_ = true;  // the tween writes the current colours from its first step
    startRoutine(*this, tweenColorRoutine(*this, page, duration, times));
}

// Does not update currentTopColor and currentBotColor; callers set those themselves, otherwise a
// later Fade or Resume works from older colours.
void UIGradient2::SetColor(const Color& top, const Color& bot) {
    material()->setColor(kTopColor, top);
    material()->setColor(kBottomColor, bot);
    mirror(object(), top, bot);
}

// Reads the material, not currentTopColor; the result is transparent if the colour was never set
// there.
Color UIGradient2::GetColorTop() {
    return material()->getColor(kTopColor, Color::clear());
}

Color UIGradient2::GetColorBot() {
    return material()->getColor(kBottomColor, Color::clear());
}

void UIGradient2::Fade(float time) {
    startRoutine(*this, fadeColorRoutine(*this, time, 10));
}

void UIGradient2::Resume() {
    if (!applied_) return;
    // Only the alpha changes, so the colours from before a fade come back.
    currentTopColor.a = 1;
    currentBotColor.a = 1;
    SetColor(currentTopColor, currentBotColor);
}

std::unique_ptr<Component> UIGradient2::clone() const {
    auto copy = std::make_unique<UIGradient2>();
    copy->currentTopColor = currentTopColor;
    copy->currentBotColor = currentBotColor;
    copy->applied_ = applied_;
    return copy;
}

}  // namespace qv::game
