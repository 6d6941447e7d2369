/*
 * Checks the message bus that passes a typed, optionally filtered message from a sender to its
 * registered listeners. Adding and removing normally wait for the next step, while the immediate
 * timing takes effect at once, even inside a running send. The tests read two results: the number
 * of handlers that a send reports and the order in which a recorder heard them. They also cover
 * owners that die while registered, messages that nobody hears and handlers that throw.
 */
#include "platform/base/message_dispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace qv {
namespace {

using Timing = MessageDispatcher::Timing;

// Records what its handlers heard, as "name:type/filter".
struct Recorder {
    std::vector<std::string> heard;
    // The returned handler points back at this recorder, so the recorder must outlive the sends.
    // The type and filter are copied into the entry because the message is only lent for the call.
    MessageHandler as(std::string name) {
        return [this, name](const Message& m) {
            heard.push_back(name + ":" + std::string(m.type) + "/" + std::string(m.filter));
        };
    }
};

// Collects warnings only; lines of other levels are dropped. The log has one sink for the whole
// process and it points at this object, so the destructor must clear it before the lines go away.
class WarningCount {
  public:
    WarningCount() {
        log::setSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Warn) lines.emplace_back(line);
        });
    }
    ~WarningCount() { log::setSink({}); }
    std::vector<std::string> lines;
};

TEST(MessageDispatcher, FiltersMatchIgnoringCaseAndUnfilteredListenersHearAll) {
    MessageDispatcher bus;
    Recorder r;
    // Owners are told apart by address, so a plain int will do and its value is never read.
    int owner = 0;
    bus.add("LevelStart", kNoFilter, &owner, r.as("any"), Timing::Immediate);
    bus.add("LevelStart", "Level", &owner, r.as("level"), Timing::Immediate);
    bus.add("LevelStart", "UI", &owner, r.as("ui"), Timing::Immediate);
    bus.add("Other", kNoFilter, &owner, r.as("other"), Timing::Immediate);

    struct Case {
        std::string_view filter;
        std::vector<std::string> expected;
    };
    // Handlers are called in the order they were added. The recorded filter is the sender's
    // spelling, so "LEVEL" reaches the "Level" listener but is heard as "LEVEL". "Global" matches
    // neither filtered listener, and the listener for "Other" stays silent throughout.
    const Case cases[] = {
        {"", {"any:LevelStart/"}},
        {"Level", {"any:LevelStart/Level", "level:LevelStart/Level"}},
        {"LEVEL", {"any:LevelStart/LEVEL", "level:LevelStart/LEVEL"}},
        {"level", {"any:LevelStart/level", "level:LevelStart/level"}},
        {"ui", {"any:LevelStart/ui", "ui:LevelStart/ui"}},
        {"Global", {"any:LevelStart/Global"}},
    };
    for (const Case& c : cases) {
        r.heard.clear();
        EXPECT_EQ(bus.send("LevelStart", c.filter), c.expected.size());
        EXPECT_EQ(r.heard, c.expected) << c.filter;
    }
}

TEST(MessageDispatcher, ChangesWaitForTheNextStepUnlessImmediate) {
    MessageDispatcher bus;
    Recorder r;
    int a = 0, b = 0;
    // With no timing given, the change is deferred to the next step.
    bus.add("Tick", kNoFilter, &a, r.as("a"));
    EXPECT_EQ(bus.send("Tick"), 0u) << "a listener added this frame misses this frame's messages";
    bus.step();
    EXPECT_EQ(bus.send("Tick"), 1u);

    bus.remove("Tick", kNoFilter, &a);
    EXPECT_EQ(bus.send("Tick"), 1u) << "still there until the step";
    bus.step();
    EXPECT_EQ(bus.send("Tick"), 0u);

    bus.add("Tick", kNoFilter, &b, r.as("b"), Timing::Immediate);
    EXPECT_EQ(bus.send("Tick"), 1u);
    bus.remove("Tick", kNoFilter, &b, Timing::Immediate);
    EXPECT_EQ(bus.send("Tick"), 0u);

    // The newest request for a listener wins: a pending add is cancelled by an
    // immediate remove, and a pending remove by an immediate add.
    bus.add("Tick", kNoFilter, &a, r.as("a"));
    // Without the cancelling, the step below would bring a in and the final count would be 2.
    bus.remove("Tick", kNoFilter, &a, Timing::Immediate);
    bus.add("Tick", kNoFilter, &b, r.as("b"), Timing::Immediate);
    // If this pending removal outlived the immediate add that follows, the step would take b2 away
    // and nobody would hear the send.
    bus.remove("Tick", kNoFilter, &b);
    bus.add("Tick", kNoFilter, &b, r.as("b2"), Timing::Immediate);  // replaces b's handler
    bus.step();
    r.heard.clear();
    bus.send("Tick");
    EXPECT_EQ(r.heard, std::vector<std::string>{"b2:Tick/"});
    EXPECT_EQ(bus.listenerCount("Tick"), 1u);

    // Deferred changes apply in order: add then remove leaves nothing.
    bus.add("Tock", kNoFilter, &a, r.as("a"));
    // Applied in the opposite order, the removal would find nothing and the add would stay, giving
    // a count of 1.
    bus.remove("Tock", kNoFilter, &a);
    bus.step();
    EXPECT_EQ(bus.listenerCount("Tock"), 0u);
}

TEST(MessageDispatcher, HandlersMayChangeTheListWhileASendWalksIt) {
    MessageDispatcher bus;
    Recorder r;
    // Four variables give four different owner addresses.
    int first = 0, second = 0, third = 0, late = 0;
    bus.add(
        "Go", kNoFilter, &first,
        [&](const Message& m) {
            r.as("first")(m);
            // The handler goes on using its captures after removing itself, so the dispatcher has
            // to keep a running handler alive until it returns.
            bus.remove("Go", kNoFilter, &first, Timing::Immediate);  // itself
            // Takes effect within the walk already under way: third was registered when the outer
            // send began, yet it never hears anything.
            bus.removeAllOf(&third);                                 // a later one
            bus.add("Go", kNoFilter, &late, r.as("late"), Timing::Immediate);
            // Only the outer message has an empty filter, so the nesting is one level deep.
            if (m.filter.empty()) bus.send("Go", "nested");
        },
        Timing::Immediate);
    bus.add("Go", kNoFilter, &second, r.as("second"), Timing::Immediate);
    bus.add("Go", kNoFilter, &third, r.as("third"), Timing::Immediate);

    // first runs, drops itself and third, adds late and sends the nested message, which second and
    // late hear. Back in the outer walk only second is left to call.
    bus.send("Go");
    // The nested send already saw the new listener; the outer walk did not.
    EXPECT_EQ(r.heard, (std::vector<std::string>{"first:Go/", "second:Go/nested", "late:Go/nested",
                                                 "second:Go/"}));
    r.heard.clear();
    bus.send("Go");
    EXPECT_EQ(r.heard, (std::vector<std::string>{"second:Go/", "late:Go/"}));
}

TEST(MessageDispatcher, ListenersOfDeadOwnersAreNeverCalled) {
    MessageDispatcher bus;
    Recorder r;
    int window = 0;
    bus.add("A", kNoFilter, &window, r.as("a"), Timing::Immediate);
    bus.add("B", "UI", &window, r.as("b"), Timing::Immediate);
    // The add is still queued when the owner is removed, so the queue must be cleaned too, or the
    // step would register a listener for a dead owner.
    bus.add("C", kNoFilter, &window, r.as("c"));  // still pending
    bus.removeAllOf(&window);
    bus.step();
    bus.send("A");
    bus.send("B", "UI");
    bus.send("C");
    EXPECT_TRUE(r.heard.empty());

    // Handle owners, as scene objects use.
    const Handle object{3, 7};
    // Handles are compared whole: {3, 8} shares the 3 with this owner but not the 7, so removing
    // it leaves this listener in place.
    bus.add("A", kNoFilter, object, r.as("object"), Timing::Immediate);
    bus.removeAllOf(Handle{3, 8});  // another generation: a different owner
    EXPECT_EQ(bus.send("A"), 1u);
    bus.removeAllOf(object);
    EXPECT_EQ(bus.send("A"), 0u);

    // An owner that dies without unregistering goes quiet through its token.
    auto token = std::make_unique<LifeToken>();
    // The address of window was purged above but may be used again: removing an owner clears its
    // listeners and does not bar later ones.
    bus.add("A", kNoFilter, ListenerOwner(&window, *token), r.as("tokened"), Timing::Immediate);
    EXPECT_EQ(bus.send("A"), 1u);
    token.reset();
    EXPECT_EQ(bus.send("A"), 0u);
    // The count already leaves out the expired listener, before the step has cleared it away.
    EXPECT_EQ(bus.listenerCount("A"), 0u);
    bus.step();  // and is forgotten
    EXPECT_EQ(r.heard, (std::vector<std::string>{"object:A/", "tokened:A/"}));
}

// A listener with member functions as handlers, one taking the message and one taking nothing. Its
// life token expires with the object, so a registration that was given the token needs no explicit
// removal.
class Hud {
  public:
    void onScore(const Message& m) {
        // The payload comes back as null when it holds another type, so only ints are kept, while
        // the sender is recorded for each message.
        if (const int* score = m.get<int>()) scores.push_back(*score);
        senders.push_back(m.sender);
    }
    void onPause() { ++pauses; }
    std::vector<int> scores;
    std::vector<const void*> senders;
    int pauses = 0;
    LifeToken life;
};

TEST(MessageDispatcher, MemberHandlersAreIdentifiedByTheirMethod) {
    MessageDispatcher bus;
    Hud hud;
    bus.add<&Hud::onScore>("Score", "Level", &hud, Timing::Immediate);
    bus.add<&Hud::onPause>("Score", "Level", &hud, Timing::Immediate);  // same triple, other method
    int sender = 0;
    EXPECT_EQ(bus.send(&sender, "Level", "Score", 120), 2u);
    // The handler still runs, but its payload is not an int: scores stays at one entry while
    // senders and pauses both reach two.
    bus.send(&sender, "Level", "Score", std::string("not an int"));
    EXPECT_EQ(hud.scores, std::vector<int>{120});
    EXPECT_EQ(hud.senders, (std::vector<const void*>{&sender, &sender}));
    EXPECT_EQ(hud.pauses, 2);

    // The method is part of the listener's identity, so onScore stays registered although type,
    // filter and owner are the same.
    bus.remove<&Hud::onPause>("Score", "Level", &hud, Timing::Immediate);
    EXPECT_EQ(bus.send(nullptr, "Level", "Score", 5), 1u);
    EXPECT_EQ(hud.pauses, 2);

    {
        Hud shortLived;
        bus.add<&Hud::onPause>("Pause", kNoFilter, &shortLived, shortLived.life, Timing::Immediate);
        EXPECT_EQ(bus.send("Pause"), 1u);
    }
    // The object went out of scope without a remove call; the token alone silences it.
    EXPECT_EQ(bus.send("Pause"), 0u);
}

TEST(MessageDispatcher, UnhandledMessagesWarnAndExceptionsReachTheSender) {
    MessageDispatcher bus;
    WarningCount warnings;
    bus.send("Nobody");
    bus.send("Nobody", "Level");
    // Repeats are not merged: two sends give two lines, and the filter is not part of the text.
    EXPECT_EQ(warnings.lines,
              (std::vector<std::string>{"MessageDispatcher: Unhandled Message of type Nobody",
                                        "MessageDispatcher: Unhandled Message of type Nobody"}));
    // A report installed by the owner replaces the warning.
    std::vector<std::string> reported;
    bus.setUnhandledReport([&](std::string_view type) { reported.emplace_back(type); });
    bus.send("Nobody");
    EXPECT_EQ(reported, std::vector<std::string>{"Nobody"});
    EXPECT_EQ(warnings.lines.size(), 2u);
    bus.setUnhandledReport({});

    int owner = 0, calls = 0;
    bus.add(
        "Boom", kNoFilter, &owner,
        [&](const Message&) {
            ++calls;
            throw std::runtime_error("handler failed");
        },
        Timing::Immediate);
    EXPECT_THROW(bus.send("Boom"), std::runtime_error);
    // Throwing a second time shows that the listener is still registered and that the dispatcher
    // still works after an exception left its walk.
    EXPECT_THROW(bus.send("Boom"), std::runtime_error);
    EXPECT_EQ(calls, 2);
    // Still the two from the start: a message whose handler throws counts as handled.
    EXPECT_EQ(warnings.lines.size(), 2u);
}

}  // namespace
}  // namespace qv
