/*
 * Keeps the current page and location in the game context's statics. Only a location and a first
 * show fire events here; a page is just remembered for CurrentPage.
 */
#include "ui/window_analytics.h"

#include "core/game_context.h"
#include "platform/base/text.h"
#include "services/analytic_helper.h"

namespace qv::game::window_analytics {
namespace {

struct Pages {
    std::string current;
    std::string location;
};

Pages& pages() {
    return GameContext::current().statics<Pages>(typeid(Pages));
}

std::string pageName(std::string_view name) {
    return "show_" + toLowerAscii(name);
}

}  // namespace

void PageBegin(std::string_view name) {
    pages().current = pageName(name);
}

void PageEnd(std::string_view name) {
    // Ends only its own page: after begin A, begin B, end A, page B stays current.
    if (pages().current == pageName(name)) pages().current.clear();
}

void SetLocaltion(std::string_view location) {
    pages().location = pageName(location);
    AnalyticHelper::FireEvent(pages().location);
}

// The name keeps its case here, unlike a page name.
void FirstShowWndEvnet(std::string_view name) {
    AnalyticHelper::FireEvent("show_" + std::string(name) + "_first");
}

const std::string& CurrentPage() {
    return pages().current;
}

}  // namespace qv::game::window_analytics
