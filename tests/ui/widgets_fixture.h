#pragma once
// The game with its UI root and the dialogs', lists' and widgets' components
// registered, plus ways to touch objects where they are drawn.

#include <glm/vec2.hpp>

#include "data/register_data_components.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "ui/register_theme_components.h"
#include "ui/register_widget_components.h"
#include "ui/sound_components.h"
#include "ui_fixture.h"

namespace qv::game::test {

class WidgetsGame : public UiGame {
  protected:
    WidgetsGame() {
        registerThemeComponents();
        registerSoundComponents();
        registerDataComponents();
        registerWidgetComponents();
        // The language is the stored one (this game has no device facts).
        preferences->setString("Language", "English");
    }

    // Where an object's centre is on the screen (reference pixels).
    static glm::vec2 screenOf(Object& o) {
        auto corners = RectTransform::of(o).worldCorners();
        glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
        Canvas* canvas = o.getComponentInParent<Canvas>();
        return canvas ? worldToScreenPoint(*canvas->rootCanvas(), centre) : glm::vec2(0);
    }
    void tap(Object& o) { tapAt(screenOf(o)); }
    // Press at `from`, move by `by` in `steps` frames, release.
    void dragAt(glm::vec2 from, glm::vec2 by, int steps = 8) {
        Touch t;
        t.id = 1;
        t.position = from;
        t.phase = TouchPhase::Began;
        frame(1.0 / 60, {t});
        for (int i = 1; i <= steps; ++i) {
            Touch m = t;
            m.phase = TouchPhase::Moved;
            m.position = from + by * (static_cast<float>(i) / static_cast<float>(steps));
            m.delta = by / static_cast<float>(steps);
            frame(1.0 / 60, {m});
        }
        Touch up = t;
        up.phase = TouchPhase::Ended;
        up.position = from + by;
        frame(1.0 / 60, {up});
        frame();
    }
    static std::string textOf(Object* o) {
        Text* t = o ? o->getComponentInChildren<Text>(true) : nullptr;
        return t ? t->text : std::string("<none>");
    }
    static bool shown(Object* o) { return o && o->activeInHierarchy(); }
};

}  // namespace qv::game::test
