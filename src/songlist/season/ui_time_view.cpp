#include "songlist/season/ui_time_view.h"

#include "core/game_context.h"
#include "data/ui_localization.h"
#include "services/remote_settings.h"

namespace qv::game {

void UITimeView::onStart() {
    DeadLine = RemoteSettings::XmasOverTime();
}

void UITimeView::onFixedStep() {
    Refresh(GameContext::current().clock().now());
}

void UITimeView::Refresh(WallTime now) {
    if (DeadLine <= now) {
        localizationKey = "event_ended";
        if (Text* t = timeText.get()) t->text = UILocalization::Name("event_ended");
        return;
    }
    leftTime = std::chrono::floor<std::chrono::seconds>(DeadLine - now);
    const auto whole = std::chrono::duration_cast<std::chrono::hours>(leftTime).count();
    const int d = static_cast<int>(whole / 24);
    const int h = static_cast<int>(whole % 24);
    // The first look always writes: with under an hour left both counts are
    // 0, as they start, and the template's text would otherwise stay.
    if (written_ && d == days && h == hours) return;
    days = d;
    hours = h;
    written_ = true;
    if (Text* t = timeText.get()) t->text = UILocalization::Name(localizationKey, days, hours);
}

std::unique_ptr<Component> UITimeView::clone() const {
    auto copy = std::make_unique<UITimeView>();
    copy->localizationKey = localizationKey;
    return copy;
}

}  // namespace qv::game
