#pragma once
// A world with one screen-space canvas (1080 x 1920, no camera: canvas space
// is world space, origin at the screen's centre), an event system, and ways
// to build rectangles and feed touches frame by frame.

#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/touch_input.h"
#include "platform/scene/world.h"

namespace qv::test {

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        root = &world.create("Canvas");
        canvas = &root->addComponent<Canvas>();
        root->addComponent<CanvasScaler>();
        root->addComponent<GraphicRaycaster>();
        events = &world.service<EventSystem>();
        world.step(1.0 / 60);
    }

    // A rectangle under parent (the canvas by default), centred on its anchor.
    RectTransform& rect(const char* name, glm::vec2 anchoredPosition, glm::vec2 size,
                        Object* parent = nullptr) {
        Object& o = world.create(name, parent ? parent : root);
        RectTransform& rt = RectTransform::of(o);
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(anchoredPosition);
        return rt;
    }
    Image& image(const char* name, glm::vec2 anchoredPosition, glm::vec2 size,
                 Object* parent = nullptr) {
        return rect(name, anchoredPosition, size, parent).object().addComponent<Image>();
    }

    // Screen point (reference pixels) of a canvas point.
    static glm::vec2 screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(540, 960); }

    void frame(std::vector<Touch> touches = {}, glm::vec2 scroll = {}, glm::vec2 at = {}) {
        world.service<TouchInput>().setFrame(std::move(touches), scroll, at);
        world.step(1.0 / 60);
    }
    void press(glm::vec2 canvasPoint, int id = 1) {
        Touch t;
        t.id = id;
        t.position = screen(canvasPoint);
        t.phase = TouchPhase::Began;
        last_ = t.position;
        frame({t});
    }
    void moveTo(glm::vec2 canvasPoint, int id = 1) {
        Touch t;
        t.id = id;
        t.position = screen(canvasPoint);
        t.delta = t.position - last_;
        t.phase = TouchPhase::Moved;
        last_ = t.position;
        frame({t});
    }
    void release(int id = 1) {
        Touch t;
        t.id = id;
        t.position = last_;
        t.phase = TouchPhase::Ended;
        frame({t});
    }
    void tap(glm::vec2 canvasPoint) {
        press(canvasPoint);
        release();
    }
    // Press, move in equal steps (one a frame), release.
    void drag(glm::vec2 from, glm::vec2 to, int steps = 6, bool letGo = true) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / steps));
        if (letGo) release();
    }

    World world;
    Object* root = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;

  private:
    glm::vec2 last_{0};
};

}  // namespace qv::test
