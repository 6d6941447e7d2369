/*
 * Taps the screen's centre and checks which handler fields of a listener run, in what order, and
 * what happens when a handler replaces itself or a second window covers its object. The fixture
 * opens AlphaWnd from a template and keeps its Tap object; the tests bind lambdas to that object's
 * listener and read back what they recorded.
 */
#include <gtest/gtest.h>

#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "test_windows.h"
#include "ui/event_trigger_listener.h"
#include "ui_fixture.h"

namespace qv::game::test {
namespace {

// A full-screen button window: a tap at the screen's centre lands on "Tap".
class ListenerTest : public UiGame {
  protected:
    void SetUp() override {
        resetWindows();
        const char* tap =
            "<object name=\"Tap\"><RectTransform sizeDelta=\"400 400\"/><Image/></object>";
        addWindowTemplate("AlphaWnd", tap);
        // Cover is 10 by 10 and has no Image, so a blocked tap at the centre points to BetaWnd's
        // backdrop and not to its content.
        addWindowTemplate("BetaWnd",
                          "<object name=\"Cover\"><RectTransform sizeDelta=\"10 10\"/></object>");
        makeRoot(false);
        AlphaWnd::Instance()->Open();
        target = AlphaWnd::Instance()->Control("Tap");
        frame();
    }
    Object* target = nullptr;
    const glm::vec2 centre{540, 960};
};

TEST_F(ListenerTest, GetAddsOneListenerAndAClickRunsOnlyTheClickHandler) {
    EventTriggerListener& listener = EventTriggerListener::Get(*target);
    EXPECT_EQ(&EventTriggerListener::Get(*target), &listener);
    std::vector<std::string> calls;
    listener.onPointerClick = [&](PointerEventData&) { calls.push_back("first"); };
    listener.onPointerClick = [&](PointerEventData&) { calls.push_back("second"); };
    tapAt(centre);
    // A field holds one handler: assigning again replaces the first, so it must leave no trace.
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    listener.onPress = [&](bool down) { calls.push_back(down ? "press" : "release"); };
    listener.onPointerDown = [&](PointerEventData&) { calls.push_back("down"); };
    calls.clear();
    tapAt(centre);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "down", "release", "second"}));
}

TEST_F(ListenerTest, AHandlerMayRebindItsOwnField) {
    EventTriggerListener& listener = EventTriggerListener::Get(*target);
    // The handler's captures must outlive its own rebinding. Statics only
    // after the rebinding, so a broken listener is caught without reading
    // freed memory.
    static bool capturesAlive;
    static bool aliveAfterRebind;
    static int nextCalls;
    capturesAlive = true;
    aliveAfterRebind = false;
    nextCalls = 0;
    // A shared_ptr made from null with a deleter still runs that deleter when its last copy goes.
    // Once the local guard is reset, the only copy is the closure's, so capturesAlive turns false
    // exactly when the closure is destroyed.
    std::shared_ptr<void> guard(nullptr, [](void*) { capturesAlive = false; });
    listener.onPointerClick = [&listener, guard](PointerEventData&) {
        listener.onPointerClick = [](PointerEventData&) { ++nextCalls; };
        aliveAfterRebind = capturesAlive;
    };
    guard.reset();
    tapAt(centre);
    EXPECT_TRUE(aliveAfterRebind);
    tapAt(centre);
    // The first tap ran the old handler alone, hence one call and not two.
    EXPECT_EQ(nextCalls, 1);
}

TEST_F(ListenerTest, ContentUnderTheDimBackdropTakesNoTouchUntilUncovered) {
    int clicks = 0;
    EventTriggerListener::Get(*target).onPointerClick = [&](PointerEventData&) { ++clicks; };
    BetaWnd::style = WindowStyle::Background;
    BetaWnd::Instance()->Open();
    tapAt(centre);  // the backdrop takes it
    EXPECT_EQ(clicks, 0);
    BetaWnd::Instance()->Close();
    frame();
    tapAt(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qv::game::test
