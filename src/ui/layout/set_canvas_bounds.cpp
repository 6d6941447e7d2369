/*
 * Fits the panel to the screen by comparing the usable area with the last applied one at each
 * step. The panel is looked up at creation and the notch flag read at start; the steps rely on
 * both. Only a changed area touches the panel.
 */
#include "ui/layout/set_canvas_bounds.h"

#include "core/game_context.h"
#include "platform/base/device_facts.h"
#include "platform/scene/object.h"

namespace qv::game::Resvane {
namespace {

// The screen and the system's safe area in pixels. A desktop window has no
// cut-outs: its safe area is the whole screen.
void screenFacts(glm::vec2& screen, ScreenRect& safe, bool* notch) {
    screen = {1080, 1920};
    if (GameContext::exists()) {
        const DeviceFacts& d = GameContext::current().device();
        screen = {static_cast<float>(d.screenWidth), static_cast<float>(d.screenHeight)};
        if (notch) *notch = d.hasNotch;
    }
    safe = {0, 0, screen.x, screen.y};
}

}  // namespace

// On a notched screen 1920 high the area runs from 0 to 1920 - 89 = 1831, and y = 0 rules out the
// bottom grace. Without a notch, y 30 and height 1800 give height 1810.
ScreenRect SetCanvasBounds::usableArea(ScreenRect r, float screenHeight, bool notched) {
    if (notched) {
        r.y = 0;
        r.height = screenHeight - kNotchStrip;
    }
    if (r.y > 0) r.height += kBottomGrace;
    return r;
}

void SetCanvasBounds::onCreate() {
    for (Object* child : object().children())
        if (child->name() == "SafeArea") {
            panel = &RectTransform::of(*child);
            break;
        }
}

void SetCanvasBounds::onStart() {
    glm::vec2 screen;
    ScreenRect safe;
    screenFacts(screen, safe, &hasNotch);
}

void SetCanvasBounds::onStep() {
    if (!panel) return;
    glm::vec2 screen;
    ScreenRect safe;
    screenFacts(screen, safe, nullptr);
    ScreenRect r = usableArea(safe, screen.y, hasNotch);
    if (!(r == lastSafeArea)) ApplySafeArea(r);
}

void SetCanvasBounds::ApplySafeArea(ScreenRect r) {
    glm::vec2 screen;
    ScreenRect safe;
    screenFacts(screen, safe, nullptr);
    RectTransform* p = panel.get();
    if (!p || screen.x <= 0 || screen.y <= 0) return;
    // Zero offset and size make the rectangle match its anchors exactly.
    p->setAnchoredPosition({0, 0});
    p->setSizeDelta({0, 0});
    p->setAnchors({r.x / screen.x, r.y / screen.y},
                  {(r.x + r.width) / screen.x, (r.y + r.height) / screen.y});
    // Recorded only once applied, so a call turned away above is tried again at the next step.
    lastSafeArea = r;
    ++applies_;
}

std::unique_ptr<Component> SetCanvasBounds::clone() const {
    return std::make_unique<SetCanvasBounds>();
}

}  // namespace qv::game::Resvane
