/*
 * One routine, held in running_, waits, adds its step and writes the percentage; StartShow()
 * replaces it, and StopShow() ends it with the last text left standing.
 */
#include "songimport/video/show_count_down.h"

#include <fmt/format.h>

#include "data/ui_localization.h"
#include "songimport/video/mp3_search_wnd.h"

namespace qv::game {

namespace {
constexpr float kFirstStep = 0.5f;     // s
constexpr float kSecondStep = 0.3f;    // s
constexpr float kSecondTotal = 30.0f;  // s
}  // namespace

// total must not be 0. For c = 0.5 and total = 15 the value is 3.33, shown as 3%.
std::string ShowCountDown::PercentText(float c, float total) {
    return fmt::format("{}%", static_cast<int>(c * 100.0f / total));
}

void ShowCountDown::StartShow(float second) {
    running_.stop();
    running_ = startRoutine(*this, count(second));
}

void ShowCountDown::StopShow() {
    running_.stop();
}

void ShowCountDown::write(const std::string& text) {
    if (Text* t = showText.get()) t->text = text;
}

Routine ShowCountDown::count(float second) {
    float c = 0;
    // A second of 0 or less skips this loop. The last step is not clipped: 0.75 shows 66% and then
    // 133%, so pass a multiple of 0.5.
    while (c < second) {
        co_await waitSeconds(kFirstStep);
        c += kFirstStep;
        write(PercentText(c, second));
    }
    if (Mp3SearchWnd::Exist())
        Mp3SearchWnd::Instance()->SetWaitText(UILocalization::Name("generating"));
    c = 0;
    do {
        co_await waitSeconds(kSecondStep);
        c += kSecondStep;
        write(PercentText(c, kSecondTotal));
    } while (c < kSecondTotal);
}

std::unique_ptr<Component> ShowCountDown::clone() const {
    auto copy = std::make_unique<ShowCountDown>();
    copy->showText = showText;
    return copy;
}

}  // namespace qv::game
