// The currency bar on the package's template: which counters a style mask
// shows, what the numbers read, the console taps, and how the gem counter
// counts up as reward flyers land.

#include <gtest/gtest.h>

#include <limits>

#include "level/hud/register_hud_components.h"
#include "meta/console/debug_console_wnd2.h"
#include "meta/console/register_console_components.h"
#include "meta/currency/resource_track_mover_manager.h"
#include "meta/currency/ui_resource_bar.h"
#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "songlist/entry_fixture.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

class Bar : public EntryGame {
  protected:
    Bar() {
        registerConsoleComponents();  // the console's template carries the tuning door
        registerHudComponents();
        UIRoot::Instance()->CreateCommonComponent();
        UIRoot::Instance()->AddMessageListener();
        bar().Show();
    }
    UIResourceBar& bar() { return *UIResourceBar::Current(); }
    UIResourceItem& item(int flag) { return *bar().Item(flag); }
    // The flags of the counters shown now.
    int shownMask() {
        int mask = 0;
        for (int f : ResourceOption::All)
            if (item(f).Visible()) mask |= f;
        return mask;
    }
    void sendMask(int mask) { UIRoot::Instance()->UpdateResource(mask); }
    void refresh() { GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource); }
    ResourceTrackMoverManager& flyers() { return ResourceTrackMoverManager::Instance(); }
    glm::vec3 screenMiddle() { return {0, 0, 0}; }
};

TEST_F(Bar, AMaskShowsItsCountersAndAPlainRefreshKeepsIt) {
    EXPECT_EQ(shownMask(), ResourceOption::Default);  // stars, gems, revive coins at start
    struct Case {
        int mask;
        int shown;
    };
    for (Case c : {Case{28, 28}, Case{76, 76}, Case{44, 44}, Case{14, 14}}) {
        sendMask(c.mask);
        EXPECT_EQ(shownMask(), c.shown) << c.mask;
        refresh();  // no data: the numbers only
        EXPECT_EQ(bar().Style, c.mask);
        EXPECT_EQ(shownMask(), c.shown) << c.mask;
    }
    // The results screen's rank item shows at once without changing Style,
    // until the next refresh.
    bar().SetHardModel();
    EXPECT_EQ(shownMask(), ResourceOption::Crown | ResourceOption::Gem | ResourceOption::ResCoin);
    refresh();
    EXPECT_EQ(shownMask(), ResourceOption::Default);
}

TEST_F(Bar, NumbersFollowTheWalletAndOnlyRealChangesAreReported) {
    int changes = 0;
    UIResourceBar::AddValueChangeListener(this, [&](UIResourceItem*) { ++changes; });
    account().SetGem(0);
    account().SetTotalStar(1234);
    account().SetResCoin(9);
    refresh();
    changes = 0;
    account().SetGem(20);
    refresh();
    EXPECT_EQ(item(ResourceOption::Gem).ShownText(), "20");
    EXPECT_EQ(changes, 0);  // the first value after nothing is a fill
    account().SetGem(25);
    refresh();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(item(ResourceOption::Star).ShownText(), "1,234");
    // Revive coins are unlimited: the mark shows, never the number.
    Object* coin = item(ResourceOption::ResCoin).Root();
    EXPECT_FALSE(bar().Control("value", coin)->activeSelf());
    EXPECT_TRUE(bar().Control("inifine", coin)->activeSelf());
    UIResourceBar::RemoveValueChangeListener(this);
}

TEST(FormatAbbreviated, ThreeSignificantDigitsAndAUnit) {
    struct Case {
        long long value;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00K"},
        {1234, "1.23K"},
        {9995, "10.0K"},  // rounding carries into the next digit count ...
        {12345, "12.3K"},
        {99950, "100K"},
        {999499, "999K"},
        {999500, "1.00M"},  // ... and into the next unit
        {9876543, "9.88M"},
        {2500000000, "2.50B"},
        {-12345, "-12.3K"},
        {1000000000000000, "1000T"},  // the last unit takes any size
        {std::numeric_limits<long long>::min(), "-9223372T"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAbbreviated(c.value), c.shown) << c.value;
}

TEST_F(Bar, ANumberTooWideForItsBoxShowsAbbreviatedOnOneLineAtOneSize) {
    struct Case {
        int value;
        const char* shown;
    };
    const Case cases[] = {{999, "999"}, {9999, "9,999"}, {123456, "123K"}, {9876543, "9.88M"}};
    for (const int flag : {ResourceOption::Star, ResourceOption::Gem}) {
        Text* text = bar().Control("value", item(flag).Root())->getComponent<Text>();
        ASSERT_TRUE(text);
        const float size = text->style.size;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.value);
            flag == ResourceOption::Star ? account().SetTotalStar(c.value)
                                         : account().SetGem(c.value);
            refresh();
            frame();
            EXPECT_EQ(item(flag).ShownText(), c.shown);
            const TextLayout& l = text->layout();
            EXPECT_EQ(l.lineCount(), 1);
            EXPECT_FLOAT_EQ(l.fontSize, size);
            EXPECT_LE(l.size.x, text->rectTransform().rect().size.x);
        }
    }
}

TEST_F(Bar, TheEighthQuickTapOnARankCounterOpensTheConsole) {
    PointerEventData tap(world);
    for (int i = 0; i < 7; ++i) bar().OnConsoleClick(tap);
    EXPECT_EQ(bar().ConsoleCount(), 7);
    refresh();  // a reward refreshed the bar: the count starts again
    bar().OnConsoleClick(tap);
    EXPECT_EQ(bar().ConsoleCount(), 1);
    for (int i = 0; i < 7; ++i) bar().OnConsoleClick(tap);
    EXPECT_EQ(bar().ConsoleCount(), 0);  // the eighth opened it
    EXPECT_TRUE(DebugConsoleWnd2::Exist());
}

TEST_F(Bar, TheGemCounterCountsUpAsFlyersLand) {
    account().SetGem(100);
    refresh();
    account().SetGem(140);  // the results screen has booked 40 gems
    int ended = 0;
    flyers().CreateDiamondOrReviveCoinTrackMover(ResourceTrackMoverManager::kGem, 4, screenMiddle(),
                                                 [&] { ++ended; });
    refresh();  // a refresh while they fly does not jump ahead
    EXPECT_EQ(item(ResourceOption::Gem).CurValue(), 100);
    std::vector<float> seen;
    // Until the burst has ended and every flyer is down (one may land after
    // the burst's last).
    for (int i = 0; i < 400 && (!ended || flyers().FlyersInFlight() > 0); ++i) {
        frame();
        const float v = item(ResourceOption::Gem).CurValue();
        if (seen.empty() || seen.back() != v) seen.push_back(v);
    }
    EXPECT_EQ(ended, 1);
    ASSERT_GE(seen.size(), 3u);  // it went up in steps, not at once
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 140);
    EXPECT_EQ(item(ResourceOption::Gem).ShownText(), "140");
    EXPECT_EQ(flyers().FlyersInFlight(), 0u);
}

TEST_F(Bar, RemovedFlyersLeaveTheCounterOnTheWallet) {
    account().SetGem(10);
    refresh();
    account().SetGem(30);
    int ended = 0;
    flyers().CreateDiamondOrReviveCoinTrackMover(ResourceTrackMoverManager::kGem, 4, screenMiddle(),
                                                 [&] { ++ended; });
    frames(0.2);  // two flyers on their way, two still to start
    EXPECT_GT(flyers().FlyersInFlight(), 0u);
    flyers().ClearAllTrackMover();  // the window that started them went away
    EXPECT_EQ(flyers().FlyersInFlight(), 0u);
    EXPECT_EQ(item(ResourceOption::Gem).CurValue(), 30);
    frames(0.2);
    EXPECT_EQ(ended, 1);  // the burst still ends, on its next step
    EXPECT_EQ(item(ResourceOption::Gem).FlyersDue(), 0);
    EXPECT_EQ(flyers().FlyersInFlight(), 0u);
}

TEST_F(Bar, EachKindOfFlyerHeadsForItsCounter) {
    struct Case {
        int type, counter;
    };
    // Snowflakes go to the gem counter while no results window is open;
    // an unknown kind flies gems.
    for (Case c : {Case{0, ResourceOption::Gem}, Case{1, ResourceOption::ResCoin},
                   Case{2, ResourceOption::Gem}, Case{7, ResourceOption::Gem}}) {
        flyers().CreateDiamondOrReviveCoinTrackMover(c.type, 1, screenMiddle(), {});
        EXPECT_EQ(item(c.counter).FlyersDue(), 1) << c.type;
        frames(4);  // down, whatever the path
        EXPECT_EQ(item(c.counter).FlyersDue(), 0) << c.type;
    }
}

TEST_F(Bar, ASlowTurnCarriesASidewaysFlyerWideAroundAndStillLandsIt) {
    // One gem from the middle, leaving to the left: with the template's
    // quick turn it swings up soon; with a slow one it goes much farther out
    // to the side first, and a faster start brings it in no later. Each lands
    // and ends its burst.
    struct Case {
        ResourceTrackMoverManager::Course course;
        float left = 0;  // UI world units (reference pixels) from the middle
        float seconds = 0;
    };
    std::vector<Case> cases{{{0, 0}}, {{100, 0}}, {{200, 1800}}};
    constexpr double kStep = 1.0 / 60;  // s, a frame
    for (Case& c : cases) {
        int ended = 0;
        flyers().CreateDiamondOrReviveCoinTrackMover(
            ResourceTrackMoverManager::kGem, 1, screenMiddle(), [&] { ++ended; }, 180, c.course);
        for (int i = 0; i < 600 && !ended; ++i) {
            frame(kStep);
            c.seconds += static_cast<float>(kStep);
            if (Object* f = world.findByName("ReceivedFX1"); f && f->activeInHierarchy())
                c.left = std::min(c.left, f->transform().position().x);
        }
        EXPECT_EQ(ended, 1) << c.course.turnRate;
        EXPECT_EQ(flyers().FlyersInFlight(), 0u) << c.course.turnRate;
    }
    EXPECT_LT(cases[0].left, 0);                     // it did leave sideways
    EXPECT_LT(cases[1].left, 1.5f * cases[0].left);  // far wider when turning slowly
    EXPECT_LT(cases[2].left, 1.5f * cases[0].left);  // as wide at twice the speed
    EXPECT_LT(cases[2].seconds, cases[1].seconds);   // and sooner down
}

TEST_F(Bar, FlyersWithoutALandingPointEndTheBurstAtOnce) {
    // Snowflakes land on the gem counter when no results window is open;
    // with the bar's icon gone, nothing flies and the burst simply ends.
    world.destroyImmediate(*world.get(bar().GetDiamondTF()));
    int ended = 0;
    flyers().CreateDiamondOrReviveCoinTrackMover(ResourceTrackMoverManager::kSnowflake, 4,
                                                 screenMiddle(), [&] { ++ended; });
    frames(0.7);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(flyers().FlyersInFlight(), 0u);
}

}  // namespace
}  // namespace qv::game::test
