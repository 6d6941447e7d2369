// The winter festival: the countdown text and the auto-hide against the end
// date, and the festival screens (the group card among them) on the
// package's templates.

#include <gtest/gtest.h>

#include <typeinfo>

#include "data/song_data_manager.h"
#include "entry_fixture.h"
#include "meta/currency/ui_resource_bar.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/world.h"
#include "services/remote_data.h"
#include "songlist/card/register_card_components.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/card/ui_song_item_variants.h"
#include "songlist/library/song_list_data.h"
#include "songlist/library/ui_main_menu.h"
#include "songlist/season/chris_rank_wnd.h"
#include "songlist/season/daily_task_wnd.h"
#include "songlist/season/open_screen.h"
#include "songlist/season/register_season_components.h"
#include "songlist/season/task_item.h"
#include "songlist/season/time_over_auto_disable.h"
#include "songlist/season/ui_song_group_chris.h"
#include "songlist/season/ui_time_view.h"
#include "songlist/season/xmas_gift_wnd.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// 2026-12-31 23:00:00 UTC, the end set remotely in these tests.
const WallTime kEnd = std::chrono::sys_days{std::chrono::year{2026} / 12 / 31} + hours{23};

class Festival : public EntryGame {
  protected:
    Festival() {
        registerSeasonComponents();
        RemoteData::SetValue(RemoteData::Key::Xmas_Over_Time, std::string("2026_12_31_23_0_0"));
    }
    UITimeView& countdown() {
        Object& o = world.create("Countdown");
        Text& text = o.addComponent<Text>();
        UITimeView& view = o.addComponent<UITimeView>();
        view.timeText = &text;
        view.localizationKey = "xmas_time_left";
        view.DeadLine = kEnd;
        return view;
    }
    static std::string shownBy(UITimeView& v) { return v.timeText->text; }
};

TEST_F(Festival, TheCountdownShowsDaysAndHoursAndWritesAtItsFirstLook) {
    UITimeView& v = countdown();
    v.Refresh(kEnd - days{1} - hours{5} - minutes{20});
    EXPECT_EQ(shownBy(v), "1 d 5 h left");
    // Within the same hour nothing is written again.
    v.timeText->text = "untouched";
    v.Refresh(kEnd - days{1} - hours{5} - minutes{10});
    EXPECT_EQ(shownBy(v), "untouched");
    v.Refresh(kEnd - days{1} - hours{4} - minutes{59});
    EXPECT_EQ(shownBy(v), "1 d 4 h left");

    // Made in the last hour: 0 days and 0 hours, as a fresh view starts,
    // and still its text is written at once.
    UITimeView& late = countdown();
    late.Refresh(kEnd - minutes{30});
    EXPECT_EQ(shownBy(late), "0 d 0 h left");
}

TEST_F(Festival, AtTheEndTheCountdownReadsEnded) {
    for (WallTime now : {kEnd, kEnd + seconds{1}, kEnd + days{30}}) {
        UITimeView& v = countdown();
        v.Refresh(now);
        EXPECT_EQ(shownBy(v), "The festival has ended");
        EXPECT_EQ(v.localizationKey, "event_ended");
    }
}

TEST_F(Festival, AutoHideGoesAfterItsDate) {
    struct Case {
        bool rank;
        WallTime now;
        bool hidden;
    } cases[] = {
        {false, kEnd - seconds{1}, false}, {false, kEnd, false},  // the end instant still shows
        {false, kEnd + seconds{1}, true},  {true, kEnd + days{6}, false},
        {true, kEnd + days{7}, false},     {true, kEnd + days{7} + seconds{1}, true},
    };
    for (const Case& c : cases) {
        clock.setDate(c.now);
        // Made inactive so that creation runs with the flag set, as from a template.
        Object& o = world.create("Decoration");
        o.setActive(false);
        o.addComponent<TimeOverAutoDisable>().isRankOverTime = c.rank;
        o.setActive(true);
        EXPECT_EQ(!o.activeSelf(), c.hidden) << c.rank;
    }
    // One that checks every frame hides itself once the end has passed.
    clock.setDate(kEnd - seconds{1});
    Object& o = world.create("Watching");
    TimeOverAutoDisable& hide = o.addComponent<TimeOverAutoDisable>();
    hide.needAlwaysExcute = true;
    frame();
    EXPECT_TRUE(o.activeSelf());
    clock.setDate(kEnd + seconds{1});
    frame();
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(Festival, GiftWindowRowsRankingAndBack) {
    ASSERT_TRUE(OpenScreen::Open("XmasGiftWnd"));
    frame();
    auto gifts = XmasGiftWnd::Instance();
    EXPECT_EQ(gifts->RowCount(), 3u);  // one per gift table row
    tap(*gifts->Control("PressBtn"));
    ASSERT_TRUE(ChrisRankWnd::Exist());
    EXPECT_FALSE(gifts->Visible());
    EXPECT_EQ(events("xmas_btn_gift_press"), 1u);
    tap(*ChrisRankWnd::Instance()->Control("closeButton"));
    frame();
    EXPECT_FALSE(ChrisRankWnd::Exist());
    EXPECT_TRUE(gifts->Visible());
    // Back with the task pop-up asked for: it clears the flag and opens tasks.
    GlobalFunc::SetShouldPopUpTask(true);
    tap(*gifts->Control("BtnBack"));
    frame();
    EXPECT_FALSE(XmasGiftWnd::Exist());
    EXPECT_FALSE(GlobalFunc::ShouldPopTask());
    EXPECT_TRUE(DailyTaskWnd::Exist());
    EXPECT_FALSE(OpenScreen::Open("NoSuchWnd"));
}

TEST_F(Festival, TheFestivalWindowsDimTheBarsWhileTheyShow) {
    UIRoot& root = *UIRoot::Instance();
    root.CreateCommonComponent();
    const Canvas& dialogs = *root.CanvasOf(ECanvasLayer::MessageBox);
    // A bar under a window's shade draws below that window's layer canvas
    // and lets touches through to the shade.
    auto underShade = [&](const UIItem* item) {
        Object& o = *item->SelfObject();
        const Canvas* own = o.getComponent<Canvas>();
        const CanvasGroup* group = o.getComponent<CanvasGroup>();
        return own && own->overrideSorting &&
               own->effectiveSortingLayer() == dialogs.effectiveSortingLayer() &&
               own->effectiveSortingOrder() < dialogs.effectiveSortingOrder() && group &&
               !group->blocksRaycasts;
    };
    auto barsDimmed = [&] { return underShade(root.ResourceBar()) && underShade(root.MainMenu()); };
    EXPECT_FALSE(barsDimmed());
    ASSERT_TRUE(OpenScreen::Open("XmasGiftWnd"));
    frame();
    EXPECT_TRUE(barsDimmed()) << "gifts";
    // The ranking takes over the shade while the gifts hide, and gives it back.
    tap(*XmasGiftWnd::Instance()->Control("PressBtn"));
    frame();
    EXPECT_TRUE(barsDimmed()) << "ranking";
    tap(*ChrisRankWnd::Instance()->Control("closeButton"));
    frame();
    EXPECT_TRUE(barsDimmed()) << "gifts again";
    tap(*XmasGiftWnd::Instance()->Control("BtnBack"));
    frame();
    EXPECT_FALSE(barsDimmed()) << "the library's bars are bright and take taps again";
    EXPECT_TRUE(root.ResourceBar()->SelfObject()->getComponent<CanvasGroup>()->blocksRaycasts);
    ASSERT_TRUE(OpenScreen::Open("DailyTaskWnd"));
    frame();
    EXPECT_TRUE(barsDimmed()) << "tasks";
    DailyTaskWnd::Instance()->Close();
    EXPECT_FALSE(barsDimmed());
}

TEST_F(Festival, TaskRowsShowOneStateEach) {
    auto task = [](TaskType type, bool finished, bool received) {
        TaskBase t;
        t.Type = type;
        t.IsFinished = finished;
        t.RewardReceived = received;
        return t;
    };
    struct Case {
        TaskBase task;
        const char* state;
    } cases[] = {
        {task(TaskType::PlaySongSuccess, true, true), "Duigou"},
        {task(TaskType::WatchAd, true, false), "GetBtn"},
        {task(TaskType::WatchAd, false, false), "AdBtn"},
        {task(TaskType::Share, false, false), "ShareBtn"},
        {task(TaskType::ThreeStarSong, false, false), "DisableBtn"},
    };
    for (const Case& c : cases) EXPECT_EQ(TaskItem::StateObjectName(c.task), c.state);

    // On the window: rows take the tasks, and the empty note goes.
    ASSERT_TRUE(OpenScreen::Open("DailyTaskWnd"));
    frame();
    auto w = DailyTaskWnd::Instance();
    EXPECT_TRUE(shown(w->Control("Empty")));
    TaskList tasks{cases[2].task, cases[3].task};
    tasks[0].Info = "task_watch_ad";
    tasks[0].FinishCount = 5;
    tasks[0].NowCount = 2;
    tasks[0].RewardNum = 30;
    w->SetTasks(tasks);
    w->UpdateTasks(tasks);
    frame();
    EXPECT_FALSE(shown(w->Control("Empty")));
    Object* row = w->Control("TaskItem");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(w->Control("TaskName", row)), "Watch 5 videos");
    EXPECT_EQ(textOf(w->Control("TaskProcess", row)), "2/5");
    EXPECT_EQ(textOf(w->Control("SnowFlakeNum", row)), "×30");
    EXPECT_TRUE(shown(w->Control("AdBtn", row)));
    EXPECT_FALSE(shown(w->Control("ShareBtn", row)));
}

// The festival's group card: one card per festival song with the snow style
// during the festival (try button in place of enter) and the after-festival
// bits later; its height ends at the last card; its buttons open their
// windows, and after the festival showing it does nothing.
class FestivalGroup : public Festival {
  protected:
    FestivalGroup() { registerCardComponents(); }
    UISongGroupChris* make() {
        auto* group = UIMonoItem::Create<UISongGroupChris>(
            UIRoot::Instance()->SafeLayer(ECanvasLayer::Popup), "UISongGroupChris");
        EXPECT_NE(group, nullptr);
        return group;
    }
    static SongListData songs(std::initializer_list<int> ids) {
        SongListData list;
        for (int id : ids) list.songs.push_back(*SongDataManager::Instance().GetItem(id));
        return list;
    }
};

TEST_F(FestivalGroup, DuringTheFestivalCardsTakeTheSnowStyleAndTheButtonsOpenTheirWindows) {
    clock.setDate(kEnd - days{2});
    UISongGroupChris* group = make();
    ASSERT_NE(group, nullptr);
    group->SetData(songs({1006, 1001}));
    frame();
    ASSERT_EQ(group->Cards().size(), 2u);
    UISongItem* seasonal = group->Cards()[0].get();
    ASSERT_NE(seasonal, nullptr);
    EXPECT_EQ(seasonal->GetSongId(), 1006);
    EXPECT_EQ(seasonal->Style().option & UISongGroupChris::kDuringStyle,
              UISongGroupChris::kDuringStyle);
    EXPECT_TRUE(group->Control("BtnTryEnter", seasonal->SelfObject())->activeSelf());
    EXPECT_FALSE(group->Control("BtnEnter", seasonal->SelfObject())->activeSelf());
    ASSERT_NE(group->TimeLeft(), nullptr);

    // title block + 2 x (card + 10) - 10 - 88
    const float card = RectTransform::of(*seasonal->SelfObject()).size().y;
    EXPECT_FLOAT_EQ(RectTransform::of(group->object()).size().y, 528 + 2 * (card + 10) - 10 - 88);

    // A new list replaces the cards rather than adding to them.
    group->SetData(songs({1006}));
    frame();
    EXPECT_EQ(group->Cards().size(), 1u);

    group->RedPointView(true, false, true);
    EXPECT_TRUE(group->Control("New", group->Control("GiftBtn"))->activeSelf());
    EXPECT_FALSE(group->Control("New", group->Control("TaskBtn"))->activeSelf());
    EXPECT_TRUE(group->Control("New", group->Control("RankBtn"))->activeSelf());

    tap(*group->Control("RankBtn"));
    frame();
    EXPECT_TRUE(ChrisRankWnd::Exist());
    EXPECT_EQ(events("xmas_click_ranking"), 1u);
    tap(*ChrisRankWnd::Instance()->Control("closeButton"));
    frame();
    tap(*group->Control("GiftBtn"));
    frame();
    EXPECT_TRUE(XmasGiftWnd::Exist());
    EXPECT_EQ(events("xmas_click_gift"), 1u);
}

TEST_F(FestivalGroup, AfterTheFestivalShowingDoesNothingAndCardsTakeTheLaterBits) {
    clock.setDate(kEnd + seconds{1});
    UISongGroupChris* group = make();
    ASSERT_NE(group, nullptr);
    group->SetData(songs({1006}));
    group->Hide();
    group->Show();
    frame();
    EXPECT_FALSE(group->object().activeSelf());
    ASSERT_EQ(group->Cards().size(), 1u);
    const SongStyle& style = group->Cards()[0]->Style();
    EXPECT_EQ(style.option & UISongGroupChris::kAfterStyle, UISongGroupChris::kAfterStyle);
    EXPECT_FALSE(style.Contains(SongStyle::snowUnlock));
    group->Close();
    EXPECT_EQ(group->TimeLeft(), nullptr);  // the card itself goes at the frame's end
    frame();
}

// The festival group's cards by the season: during it each song's own
// festival card (a song without one warns and takes the plain card), after it
// the festival look that stays open.
TEST_F(FestivalGroup, TheCardsTakeTheFestivalLooksOfTheSeason) {
    struct Case {
        const char* when;
        WallTime date;
        int songId;
        bool (*isVariant)(const UISongItem*);
        bool enterOn;
        const char* missing;  // the card template that is not there, as warned
    };
    const Case cases[] = {
        {"the festival song during the festival", kEnd - days{2}, 1006,
         [](const UISongItem* c) { return dynamic_cast<const UISongItemChristmas*>(c) != nullptr; },
         false, nullptr},
        {"a song without a festival card", kEnd - days{2}, 1001,
         [](const UISongItem* c) { return typeid(*c) == typeid(UISongItem); }, true,
         "missing template 'ui/card/christmas/1001'"},
        {"the festival song after the festival", kEnd + seconds{1}, 1006,
         [](const UISongItem* c) { return dynamic_cast<const UISongChrisAfter*>(c) != nullptr; },
         true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        clock.setDate(c.date);
        UISongGroupChris* group = make();
        ASSERT_NE(group, nullptr);
        group->SetData(songs({c.songId}));
        frame();
        ASSERT_EQ(group->Cards().size(), 1u);
        UISongItem* card = group->Cards()[0].get();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(c.isVariant(card));
        EXPECT_EQ(card->GetSongId(), c.songId);
        Object* self = card->SelfObject();
        EXPECT_EQ(group->Control("BtnEnter", self)->activeSelf(), c.enterOn);
        if (c.songId == 1006) {
            EXPECT_TRUE(
                group->Control("chris", group->Control("cardBackGround", self))->activeSelf());
            EXPECT_EQ(group->Control("SongName", self)->getComponent<Text>()->text,
                      "Snowglobe Waltz");
        }
        if (c.missing) {
            EXPECT_EQ(logged(c.missing), 1u);
        }
        group->Close();
        frame();
    }
}

}  // namespace
}  // namespace qv::game::test
