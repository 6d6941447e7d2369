/*
 * Listens to the theme manager's change event from creation on, and applies the current theme once
 * right away. Each pass works out a theme id, copies that theme's gradient onto the gradient
 * effect of this object and picks a sprite by the same id. For the bottom part the overlays take
 * over the old colours and sprite first, so that copying must stay ahead of the lines that write
 * the new look.
 */
#include "ui/theme_changed.h"

#include "data/data_manager.h"
#include "data/group_theme_data.h"
#include "data/shared_values.h"
#include "platform/anim/tweens.h"
#include "platform/canvas/ui_sprites.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "resources/theme_manager.h"
#include "services/season_period.h"

namespace qv::game {
namespace {

constexpr float kOverlayFade = 1.0f;  // seconds the old look takes to fade away

}  // namespace

void ThemeChanged::onCreate() {
    // Needed before the first OnHasChanged, which skips the gradients when this is empty.
    mGradient = object().getComponent<UIGradient>();
    if (ThemeManager* themes = ThemeManager::Instance()) {
        Initialize(*themes);
        OnHasChanged();
    }
}

void ThemeChanged::Initialize(ThemeManager& themeManager) {
    handler = themeManager.OnThemeChangeHandler.add(*this, [this] { OnHasChanged(); });
    subscribed_ = true;
}

void ThemeChanged::onDestroy() {
    if (!subscribed_ || !GameContext::exists()) return;
    if (ThemeManager* themes = ThemeManager::Instance())
        themes->OnThemeChangeHandler.remove(handler);
    subscribed_ = false;
}

// The selected position leads to a group id, and the group's row to the theme. With groups {0, 4,
// 7}, position 2 looks up group 7; position 0 finds group 0 which, like a position outside the
// list, means the game's current theme.
int ThemeChanged::currentThemeId() {
    const int selected = DataManager::SelectedTheme();
    const std::vector<int>& groups = GlobalFunc::GroupSort();
    if (selected >= 0 && selected < static_cast<int>(groups.size())) {
        const int group = groups[static_cast<std::size_t>(selected)];
        if (group != 0) {
            auto& table = GroupThemeDataManager::Instance();
            const GroupThemeData* row = table.GetItem(group);
            // A group without a row of its own borrows row 1.
            if (!row) row = table.GetItem(1);
            return row ? row->ThemeId : GlobalFunc::currentTheme();
        }
    }
    return GlobalFunc::currentTheme();
}

void ThemeChanged::applyGradient(UIGradient& effect, const ThemeData& theme) {
    const auto& keys = theme.gradient.colorKeys();
    // A theme without colour keys leaves the effect as it was.
    if (keys.empty()) return;
    effect.direction = UIGradient::Direction::Vertical;
    effect.from = theme.gradient.evaluate(0.0f);
    effect.to = theme.gradient.evaluate(1.0f);
    effect.useMiddle = keys.size() > 2;
    if (effect.useMiddle) {
        // Three keys give index 1; four give index 2, and key 1 is then not shown.
        const auto& middle = keys[keys.size() / 2];
        effect.middle = theme.gradient.evaluate(middle.time);
        effect.middlePosition = middle.time;
    }
}

void ThemeChanged::fadeOverlay(Image& overlay) {
    auto& tweens = world().service<Tweens>();
    // A fade left from an earlier change ends first, so that two tweens do not write the same
    // alpha.
    tweens.kill(overlay);
    overlay.color.a = 1;
    overlay.object().setActive(true);
    // The callbacks run after this method has returned, so they hold a Ref and test it in case the
    // overlay is gone.
    Ref<Image> ref = &overlay;
    tweens
        .to([ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float a) {
                if (ref) ref->color.a = a;
            },
            0.0f, kOverlayFade)
        .setTarget(overlay)
        .onComplete(overlay, [ref] {
            if (ref) ref->object().setActive(false);
        });
}

void ThemeChanged::OnHasChanged() {
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes) return;
    const int theme = currentThemeId();
    switch (mThemeType) {
        case ThemeType::Top:
            if (const ThemeData* top = themes->GetTopTheme(theme); top && mGradient)
                applyGradient(*mGradient, *top);
            break;
        case ThemeType::Bottom: {
            // The overlays show the old look on top of the new one and fade away.
            if (UIGradient* fader = faderGradient.get(); fader && mGradient) {
                fader->direction = mGradient->direction;
                fader->from = mGradient->from;
                fader->to = mGradient->to;
                fader->useMiddle = mGradient->useMiddle;
                fader->middle = mGradient->middle;
                fader->middlePosition = mGradient->middlePosition;
            }
            if (Image* fader = faderImage.get()) fadeOverlay(*fader);
            if (Image* check = checkFader.get()) {
                // mImage still has the old sprite here; the new one is set after the switch.
                if (Image* image = mImage.get()) check->sprite = image->sprite;
                fadeOverlay(*check);
            }
            if (const ThemeData* main = themes->GetTheme(theme); main && mGradient)
                applyGradient(*mGradient, *main);
            break;
        }
        case ThemeType::Theme:
            break;
    }
    // An id without an entry leaves the picture alone: with three names, only ids 0 to 2 change
    // it.
    if (Image* image = mImage.get();
        image && theme >= 0 && theme < static_cast<int>(mSprites.size())) {
        image->sprite =
            world().service<UiSprites>().find(mSprites[static_cast<std::size_t>(theme)]);
    }
}

std::unique_ptr<Component> ThemeChanged::clone() const {
    // The gradient reference and the subscription are not copied, since onCreate sets them up per
    // component.
    auto copy = std::make_unique<ThemeChanged>();
    copy->mThemeType = mThemeType;
    copy->mImage = mImage;
    copy->mSprites = mSprites;
    copy->faderImage = faderImage;
    copy->faderGradient = faderGradient;
    copy->checkFader = checkFader;
    return copy;
}

}  // namespace qv::game
