#pragma once
// Keeps a canvas's "SafeArea" child inside the usable part of the screen: the
// system's safe area, or on a notched device everything but a top strip.

#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv::game::Resvane {

// A screen rectangle in pixels, origin bottom-left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class SetCanvasBounds : public Component {
  public:
    static constexpr float kNotchStrip = 89;   // pixels kept free at the top of a notched screen
    static constexpr float kBottomGrace = 10;  // pixels added when the area starts above the bottom

    // The area that applies for a reported safe area.
    static ScreenRect usableArea(ScreenRect safe, float screenHeight, bool hasNotch);

    ScreenRect LastSafeArea() const { return lastSafeArea; }
    int applyCount() const { return applies_; }

    void onCreate() override;
    void onStart() override;
    void onStep() override;
    std::unique_ptr<Component> clone() const override;

  private:
    void ApplySafeArea(ScreenRect r);

    Ref<RectTransform> panel;
    ScreenRect lastSafeArea;
    bool hasNotch = false;
    int applies_ = 0;
};

}  // namespace qv::game::Resvane
