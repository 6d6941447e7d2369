/*
 * Checks which object a touch reaches and which events it then raises. Touches are described in
 * canvas points, converted to screen positions and fed in through frames, while hit() asks the
 * event system directly. The recorder components append to one log in the fixture, so its order is
 * the order of delivery across objects. Tests that compare just the later events clear the log
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/event_handlers.h"
#include "platform/canvas/rect_mask.h"
#include "platform/render/camera.h"
#include "ui_fixture.h"

namespace qv {
namespace {

using test::UiFixture;

// Records the events that reach its object.
struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler,
                  SelectHandler,
                  DeselectHandler {
    // Must be set before the first event arrives, because note() writes through it unchecked;
    // recorder() does this right after adding the component.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void note(const char* what) { log->push_back(name + ":" + what); }
    void onPointerDown(PointerEventData&) override { note("down"); }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    void onSelect(BaseEventData&) override { note("select"); }
    void onDeselect(BaseEventData&) override { note("deselect"); }
};

// Moves are summed and not logged, so the log stays the same however many steps a drag is split
// into.
struct DragRecorder : Component, DragHandler, DropHandler {
    std::vector<std::string>* log = nullptr;
    glm::vec2 moved{0};
    void onBeginDrag(PointerEventData&) override { log->push_back("begin drag"); }
    void onDrag(PointerEventData& e) override { moved += e.delta; }
    void onEndDrag(PointerEventData&) override { log->push_back("end drag"); }
    void onDrop(PointerEventData&) override { log->push_back("drop"); }
};

class PointerEventsTest : public UiFixture {
  protected:
    // Can be called more than once for the same object; the name then tells its recorders apart in
    // the log.
    Recorder& recorder(Object& o, const char* name) {
        auto& r = o.addComponent<Recorder>();
        r.log = &log;
        r.name = name;
        return r;
    }
    Object* hit(glm::vec2 canvasPoint) { return events->hitObject(screen(canvasPoint)); }

    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, FrontMostTargetWinsAcrossSiblingsAndCanvases) {
    Image& back = image("back", {0, 0}, {400, 400});
    // It covers x from 0 to 200 and, as the later sibling, wins where it overlaps back.
    Image& front = image("front", {100, 0}, {200, 200});
    EXPECT_EQ(hit({150, 0}), &front.object());
    EXPECT_EQ(hit({-150, 0}), &back.object());
    EXPECT_EQ(hit({300, 300}), nullptr);
    front.raycastTarget = false;
    EXPECT_EQ(hit({150, 0}), &back.object());
    front.raycastTarget = true;

    // A second canvas drawn on top (higher sorting order) is hit first.
    Object& popupRoot = world.create("Popup");
    Canvas& popup = popupRoot.addComponent<Canvas>();
    popup.sortingOrder = 10;
    popupRoot.addComponent<GraphicRaycaster>();
    Image& dialog = image("dialog", {0, 0}, {100, 100}, &popupRoot);
    frame();
    // The point is left of front, which starts at x = 0. Once the popup drops behind, back is
    // therefore the expected answer, and the new sorting order counts without another frame.
    EXPECT_EQ(hit({-30, 0}), &dialog.object());
    popup.sortingOrder = -1;
    EXPECT_EQ(hit({-30, 0}), &back.object());
}

TEST_F(PointerEventsTest, GroupsMasksAndLayersLimitWhatIsHit) {
    Image& panel = image("panel", {0, 0}, {400, 400});
    Image& item = image("item", {0, 0}, {100, 100}, &panel.object());
    auto& group = panel.object().addComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(hit({0, 0}), nullptr);  // touches pass through the whole subtree
    group.blocksRaycasts = true;
    EXPECT_EQ(hit({0, 0}), &item.object());

    // A mask clips the hits of its children to its own rectangle.
    RectTransform& viewport = rect("viewport", {0, -300}, {200, 100});
    viewport.object().addComponent<RectMask>();
    Image& row = image("row", {0, 0}, {600, 300}, &viewport.object());
    EXPECT_EQ(hit({50, -300}), &row.object());
    EXPECT_EQ(hit({250, -300}), nullptr);  // the row reaches there, the mask does not

    // Only layers the canvas's camera draws can be hit.
    Object& cam = world.create("UiCamera");
    auto& camera = cam.addComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 960;
    camera.cullingMask = 1u << 5;
    canvas->worldCamera = &camera;
    // With all three on the drawn layer, moving the item back to layer 0 is the single change, and
    // the hit falls through to the panel behind it.
    for (Object* o : {root, &panel.object(), &item.object()}) o->setLayer(5);
    frame();
    EXPECT_EQ(hit({0, 0}), &item.object());
    item.object().setLayer(0);
    EXPECT_EQ(hit({0, 0}), &panel.object());
}

TEST_F(PointerEventsTest, TapClicksEveryHandlerOnTheObjectAndSelects) {
    Image& a = image("a", {0, 0}, {200, 200});
    recorder(a.object(), "a");
    recorder(a.object(), "a2");
    Image& child = image("child", {0, 0}, {50, 50}, &a.object());
    tap({10, 10});  // on the child, which takes nothing: handled by its parent
    // A phase reaches both recorders before the next phase begins, and the exit comes last, once
    // the finger has lifted. The exact list also shows that no select event is sent to this
    // object, which has no Button.
    EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a2:enter", "a:down", "a2:down", "a:up",
                                             "a2:up", "a:click", "a2:click", "a:exit", "a2:exit"}));
    (void)child;

    // Press on one object, release on another: no click.
    Image& b = image("b", {0, -500}, {200, 200});
    recorder(b.object(), "b");
    log.clear();
    press({0, 0});
    moveTo({0, -500});
    release();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:click"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:click"), 0);
    // The release goes to the object that took the press, although the finger is over b by then.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:up"), 1);
}

TEST_F(PointerEventsTest, SelectionFollowsPressesAndClearsOnEmptySpace) {
    Button& button = image("button", {0, 0}, {200, 200}).object().addComponent<Button>();
    recorder(button.object(), "button");
    tap({0, 0});
    EXPECT_EQ(events->selected(), &button.object());
    log.clear();
    // Still inside the canvas, which reaches 540 to the side and 960 up, so this is a press on
    // empty space and not one off the canvas.
    tap({400, 800});  // nothing there
    EXPECT_EQ(events->selected(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"button:deselect"});
}

TEST_F(PointerEventsTest, DragPastThresholdGoesToTheDragHandlerAboveAndCancelsTheClick) {
    Image& list = image("list", {0, 0}, {600, 800});
    auto& drags = list.object().addComponent<DragRecorder>();
    drags.log = &log;
    // The button has no drag handler of its own, so a drag that starts on it has to climb to the
    // list.
    Button& button =
        image("button", {0, 0}, {300, 150}, &list.object()).object().addComponent<Button>();
    int clicks = 0;
    button.onClick.add(*root, [&] { ++clicks; });

    // A small wobble stays a tap.
    press({0, 0});
    // The distance is sqrt(16 + 25) = 6.4, below the threshold of ten.
    moveTo({4, 5});
    EXPECT_TRUE(button.isPressed());
    release();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());

    // Past ten reference pixels it is a drag: the button lets go, no click.
    drag({0, 0}, {0, 60});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isPressed());
    // The finger ends at y = 60, still over the list, so the list is both the source of the drag
    // and its drop target. The drop arrives before the drag ends.
    EXPECT_EQ(log, (std::vector<std::string>{"begin drag", "drop", "end drag"}));
    EXPECT_EQ(drags.moved.y, 60);  // the move that crossed the threshold counts
}

TEST_F(PointerEventsTest, LaneFingersAndCanceledTouchesNeverClick) {
    // It fills the whole canvas, so a missing click below cannot come from a missed target.
    Button& button = image("button", {0, 0}, {1080, 1920}).object().addComponent<Button>();
    int clicks = 0;
    button.onClick.add(*root, [&] { ++clicks; });
    Touch lane;
    lane.id = 7;
    lane.laneOnly = true;
    lane.position = screen({0, 0});
    frame({lane});
    // The same touch is sent again with a new phase: the first frame puts the finger down and this
    // one lifts it.
    lane.phase = TouchPhase::Ended;
    frame({lane});
    EXPECT_EQ(clicks, 0);

    Touch t;
    t.id = 1;
    t.position = screen({0, 0});
    frame({t});
    t.phase = TouchPhase::Canceled;
    frame({t});
    EXPECT_EQ(clicks, 0);
    // An ordinary tap still clicks, so the canceled touch left no press behind and the zeros above
    // are not due to a dead button.
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ClickCallbacksDieWithTheirOwner) {
    Button& button = image("button", {0, 0}, {200, 200}).object().addComponent<Button>();
    Object& owner = world.create("owner");
    int clicks = 0;
    button.onClick.add(owner, [&] { ++clicks; });
    // A second callback with the same owner is kept beside the first, so one tap counts twice.
    button.onClick.add(owner, [&] { ++clicks; });
    tap({0, 0});
    EXPECT_EQ(clicks, 2);
    world.destroy(owner);
    tap({0, 0});
    EXPECT_EQ(clicks, 2);
    button.setInteractable(false);
    // This owner is still alive, so the count can stay at 2 only because the button is not
    // interactable.
    button.onClick.add(*root, [&] { ++clicks; });
    tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace qv
