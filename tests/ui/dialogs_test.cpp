/*
 * Runs the dialogs (hints, tips, message boxes, loading screen and guide) on a real UI root and
 * steps the world's frames to check their timing. Each test opens a window through its own calls,
 * lets time pass with frame() or frames(seconds), then reads object state, texts, positions and
 * alpha. Several windows keep state in statics, such as the message box style or the next loading
 * tip, so many tests close or hide a window and show it again to see what is reset and what
 * carries over.
 */
#include <gtest/gtest.h>

#include "data/languages_manager.h"
#include "platform/canvas/canvas_group.h"
#include "services/ads_manager.h"
#include "songimport/video_player_wnd.h"
#include "ui/dialogs/guide_wnd.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/dialogs/message_box_wnd.h"
#include "ui/dialogs/message_box_wnd1.h"
#include "ui/dialogs/tips_wnd.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"
#include "widgets_fixture.h"

namespace qv::game::test {
namespace {

// Gives -1 when the object or its CanvasGroup is missing, a value no real alpha has, so that a
// range check from 0 up cannot pass by accident.
float alpha(Object* o) {
    auto* g = o ? o->getComponent<CanvasGroup>() : nullptr;
    return g ? g->alpha : -1;
}
float y(Object* o) {
    return RectTransform::of(*o).anchoredPosition().y;
}

class HintTest : public WidgetsGame {
  protected:
    HintTest() { makeRoot(false); }
    // Newest first: index 0 is the line that spawned last.
    std::vector<Object*> lines() { return HintBoxWnd::Instance()->lines(); }
};

TEST_F(HintTest, ALoneHintRisesStaysAndIsGoneAfterItsLife) {
    HintBoxWnd::Show("Saved");
    EXPECT_TRUE(lines().empty());  // it spawns on the next frame
    frame();
    ASSERT_EQ(lines().size(), 1u);
    Object* line = lines()[0];
    EXPECT_EQ(textOf(line->find("Content")), "Saved");
    // One frame in, the rise has begun but is not yet half done.
    EXPECT_GE(y(line), HintBoxWnd::kSpawnY);
    EXPECT_LT(y(line), HintBoxWnd::kSpawnY + HintBoxWnd::kRise / 2);
    frames(0.2);  // faded in while rising 50
    EXPECT_NEAR(alpha(line), 1, 1e-3);
    EXPECT_NEAR(y(line), HintBoxWnd::kSpawnY + HintBoxWnd::kRise, 0.5);
    frames(1.45);
    EXPECT_EQ(lines().size(), 1u);  // still there at 1.65 s
    // Now at 1.95 s, past the life of the line.
    frames(0.3);
    EXPECT_TRUE(lines().empty());
    // The list is already empty; one more frame passes before the children of the window are
    // counted.
    frame();
    EXPECT_EQ(HintBoxWnd::Instance()->WndObject()->children().size(), 1u);  // only the template
}

TEST_F(HintTest, ABurstKeepsTheTwoNewestAndSpawnsThemApart) {
    HintBoxWnd::Show("1");
    auto hints = HintBoxWnd::Instance();
    // The queue holds three: "1", "2" and "3" fill it before any frame has run. After "2" spawns,
    // "3" waits out the 0.3 s between spawns, so it is missing at 0.25 s and there at 0.35 s.
    for (const char* m : {"2", "3", "4", "5"}) HintBoxWnd::Instance()->ShowMessage(m);
    EXPECT_EQ(hints->waiting(), 3u);  // the fourth and fifth are refused
    frame();                          // "1" is dropped, "2" spawns
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(textOf(lines()[0]->find("Content")), "2");
    frames(0.25);
    EXPECT_EQ(lines().size(), 1u);
    frames(0.1);
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(textOf(lines()[0]->find("Content")), "3");
    EXPECT_EQ(hints->waiting(), 0u);
}

TEST_F(HintTest, AFourthLinePushesTheOldestOutWhileTheNewerRise) {
    HintBoxWnd::Show("a");
    auto hints = HintBoxWnd::Instance();
    frame();
    for (const char* m : {"b", "c"}) {
        hints->ShowMessage(m);
        // Longer than the 0.3 s between spawns, so each hint is on screen before the next is asked
        // for.
        frames(0.35);
    }
    ASSERT_EQ(lines().size(), 3u);
    frames(0.2);
    // Ids are kept, not pointers: the oldest object is destroyed before the test ends, and looking
    // up its id then gives null.
    std::vector<ObjectId> before;  // c, b, a
    std::vector<float> ys;
    for (Object* o : lines()) {
        before.push_back(o->id());
        ys.push_back(y(o));
    }
    // Settled lines stand apart, a gap of at least one grid step (8) between
    // one pill and the next.
    for (std::size_t i = 0; i + 1 < ys.size(); ++i)
        EXPECT_GE(ys[i + 1] - ys[i] - RectTransform::of(*lines()[i]).rect().size.y, 8) << i;
    hints->ShowMessage("d");  // a line is on screen: it waits out the 0.3 s
    frames(0.25);
    EXPECT_EQ(lines().size(), 3u);
    // Steps single frames until the fourth line appears, so that the waits below count from its
    // spawn. The limit of 12 ends the loop if it never comes.
    for (int i = 0; i < 12 && lines().size() < 4; ++i) frame();
    ASSERT_EQ(lines().size(), 4u);
    frames(0.2);
    // The newcomer pushes both newer lines up by one full rise from where they had settled.
    EXPECT_NEAR(y(world.get(before[0])), ys[0] + HintBoxWnd::kRise, 0.5);
    EXPECT_NEAR(y(world.get(before[1])), ys[1] + HintBoxWnd::kRise, 0.5);
    Object* oldest = world.get(before[2]);
    ASSERT_NE(oldest, nullptr);
    // After 0.2 s of a 0.3 s fade about a third of the alpha is left. The further 0.15 s brings it
    // to 0.35 s, and the line is gone.
    EXPECT_LT(alpha(oldest), 0.5f);  // fading out early, over 0.3 s
    EXPECT_GT(alpha(oldest), 0.0f);
    frames(0.15);
    EXPECT_EQ(world.get(before[2]), nullptr);
    EXPECT_EQ(lines().size(), 3u);
    EXPECT_EQ(textOf(lines()[0]->find("Content")), "d");
}

TEST_F(HintTest, WaitingHintsStayQueuedWhileTheGameClockStands) {
    HintBoxWnd::Show("a");
    HintBoxWnd::Instance()->ShowMessage("b");
    frame();
    world.setTimeScale(0);
    // A whole second of frames passes, far more than the 0.3 s between spawns, yet "b" stays
    // queued: the wait is measured in scaled time.
    frames(1);
    EXPECT_EQ(HintBoxWnd::Instance()->waiting(), 1u);
    world.setTimeScale(1);
    frames(0.35);
    EXPECT_EQ(HintBoxWnd::Instance()->waiting(), 0u);
}

class TipsTest : public WidgetsGame {
  protected:
    TipsTest() { makeRoot(false); }
};

// The tutorial hides the tip between steps and expects its next SetText to
// show it again.
TEST_F(TipsTest, SetTextShowsTheTipWhetherClosedHiddenOrShown) {
    auto tips = TipsWnd::Instance();
    // No Open() comes first: SetText opens the window by itself.
    tips->SetText("first");
    ASSERT_TRUE(TipsWnd::Exist());
    EXPECT_TRUE(tips->Visible());
    tips->Hide();
    EXPECT_FALSE(tips->Visible());
    TipsWnd::Instance()->SetText("second");
    EXPECT_TRUE(tips->Visible());
    EXPECT_EQ(tips->content()->text, "second");
    TipsWnd::Instance()->SetText("third");
    EXPECT_TRUE(tips->Visible());
    EXPECT_EQ(tips->content()->text, "third");
    EXPECT_TRUE(tips->WinStyle().Contains(WindowStyle::IgnoreBlur));
}

TEST_F(TipsTest, OrnamentsHugTheTextUpToItsBox) {
    auto tips = TipsWnd::Instance();
    // Empty text has no width, which leaves just the margin of 8 on either side of the centre.
    tips->SetText("");
    EXPECT_NEAR(tips->leftPoint()->rectTransform().anchoredPosition().x, -8, 1e-3);
    EXPECT_NEAR(tips->rightPoint()->rectTransform().anchoredPosition().x, 8, 1e-3);
    tips->SetText("Hold");
    float held = tips->rightPoint()->rectTransform().anchoredPosition().x;
    EXPECT_NEAR(held, tips->content()->preferredWidth() / 2 + 8, 1e-3);
    EXPECT_NEAR(tips->leftPoint()->rectTransform().anchoredPosition().x, -held, 1e-3);
    // This text is wider than its box, so the ornaments stop at half the box width plus 8 and no
    // longer follow the preferred width.
    tips->SetText(std::string(200, 'W'));
    float box = tips->content()->rectTransform().rect().size.x;
    EXPECT_NEAR(tips->rightPoint()->rectTransform().anchoredPosition().x, box / 2 + 8, 1e-3);
}

class MessageBoxTest : public WidgetsGame {
  protected:
    MessageBoxTest() {
        makeRoot(false);
        // Contents are looked up as language keys, so the languages are set up before a box is
        // shown.
        LanguagesManager::Instance().InitLanguage();
    }
    // Asks for the instance on each call, since the tests close one box and show another.
    std::shared_ptr<MessageBoxWnd> box() { return MessageBoxWnd::Instance(); }
    Object* find(const char* name) { return box()->Control(name); }
};

TEST_F(MessageBoxTest, ButtonStylesPickTheFilterAndButtons) {
    struct Case {
        MessageBoxWnd::Style style;
        bool filter, ok, cancel;
    };
    for (Case c : {Case{MessageBoxWnd::Style::OK_CANCLE, true, true, true},
                   Case{MessageBoxWnd::Style::OK, true, true, false},
                   Case{MessageBoxWnd::Style::CANCLE, true, false, true},
                   Case{MessageBoxWnd::Style::NONE, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.style));
        box()->Show("MessageBox_Button_Confirm", c.style);
        frame();
        EXPECT_EQ(find("Alpha")->activeSelf(), c.filter);
        EXPECT_EQ(find("BtnSure")->activeSelf(), c.ok);
        EXPECT_EQ(find("BtnCancel")->activeSelf(), c.cancel);
        EXPECT_TRUE(box()->WinStyle().Contains(WindowStyle::Background));
        tap(*find("CloseBtn"));  // closes as a cancel, in every style
        EXPECT_FALSE(MessageBoxWnd::Exist());
        // Closing puts the shared style back to its default, so that the next box does not inherit
        // this one's.
        EXPECT_EQ(MessageBoxWnd::MsgBoxStyle(), MessageBoxWnd::Style::OK_CANCLE);
    }
}

TEST_F(MessageBoxTest, AToastClosesItselfAndTheNextBoxIsPlainAgain) {
    box()->Show("Saved", MessageBoxWnd::StyleExt::Toast, {});
    frame();
    EXPECT_FALSE(find("Alpha")->activeSelf());
    EXPECT_FALSE(find("BtnSure")->activeSelf());
    EXPECT_FALSE(find("BtnCancel")->activeSelf());
    // The toast is still there at 1.9 s and gone by 2.1 s, with nobody tapping it.
    frames(1.9);
    EXPECT_TRUE(MessageBoxWnd::Exist());
    frames(0.2);
    EXPECT_FALSE(MessageBoxWnd::Exist());
    box()->Show("again", MessageBoxWnd::Style::OK_CANCLE);
    frame();
    EXPECT_TRUE(find("BtnSure")->activeSelf());
    EXPECT_TRUE(find("BtnCancel")->activeSelf());
    // The toast had hidden both buttons. They are back because closing it also reset the extended
    // style to Solid.
    EXPECT_EQ(MessageBoxWnd::MsgBoxStyleExt(), MessageBoxWnd::StyleExt::Solid);
}

TEST_F(MessageBoxTest, AnAlphaBoxStaysASecondThenFadesUntilItCloses) {
    box()->Show("Saved", MessageBoxWnd::StyleExt::Alpha, {});
    Object* w = box()->WndObject();
    frames(0.9);
    EXPECT_NEAR(alpha(w), 1, 1e-3);
    // At 1.5 s the box is about halfway through its fade, hence the wide bounds around 0.5. By 2.1
    // s it has closed itself.
    frames(0.6);
    EXPECT_GT(alpha(w), 0.2f);
    EXPECT_LT(alpha(w), 0.8f);
    frames(0.6);
    EXPECT_FALSE(MessageBoxWnd::Exist());
}

TEST_F(MessageBoxTest, TheChooseBoxRunsTheRightCallbackOnce) {
    int ok = 0, cancel = 0;
    // The callbacks hold references to the counters of this test, and each call passes both, so a
    // callback left over from the first box would show up in the counts after the second.
    auto show = [&] {
        box()->Show(
            "Replay?", "replay_the_song", MessageBoxWnd::Style::OK, "Yes", "No",
            [&](Object*) { ++ok; }, [&](Object*) { ++cancel; }, false);
        frame();
    };
    show();
    EXPECT_EQ(box()->Title(), "Replay?");  // shown as given
    EXPECT_EQ(box()->BtnOKContent(), "Yes");
    EXPECT_EQ(box()->Content(), "replay the song");  // looked up as a key
    EXPECT_TRUE(find("BtnCancel")->activeSelf());    // both buttons, whatever the style
    // The close button counts as a cancel here as well.
    tap(*find("CloseBtn"));
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(cancel, 1);
    show();
    Object* sure = find("BtnSure");
    tap(*sure);
    EXPECT_EQ(ok, 1);
    // Still 1 from the first box: confirming the second runs its own callback alone.
    EXPECT_EQ(cancel, 1);
    EXPECT_FALSE(MessageBoxWnd::Exist());
}

TEST_F(MessageBoxTest, AnOpenBoxIsReusedWithItsStyleAndTheTopLayerLastsOneOpening) {
    box()->Show("first", MessageBoxWnd::Style::OK);
    box()->Show("second", MessageBoxWnd::Style::NONE);  // reused: no open hook
    EXPECT_EQ(box()->Content(), "second");
    // NONE would have hidden this button. A box that is already open takes the new content but
    // keeps the buttons it was opened with.
    EXPECT_TRUE(find("BtnSure")->activeSelf());
    EXPECT_EQ(logged("The window already opened"), 1u);
    box()->Close();
    box()->ShowTopLayer("top", MessageBoxWnd::Style::OK);
    EXPECT_EQ(box()->CanvasLayer(), ECanvasLayer::Guide);
    EXPECT_TRUE(
        box()->WndObject()->isDescendantOf(*UIRoot::Instance()->RootLayer(ECanvasLayer::Guide)));
    box()->Close();
    // An ordinary Show after closing lands on the MessageBox layer again, so the request for the
    // top layer does not stick.
    box()->Show("plain", MessageBoxWnd::Style::OK);
    EXPECT_EQ(box()->CanvasLayer(), ECanvasLayer::MessageBox);
}

TEST(MessageBoxFormat, PlaceholdersTakeTheArgumentsInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* out;
    };
    for (const Case& c :
         {Case{"{0} of {1}", {"3", "5"}, "3 of 5"}, Case{"{1}{0}{1}", {"a", "b"}, "bab"},
          Case{"{2} stays", {"x"}, "{2} stays"}, Case{"{x} {} {0", {"y"}, "{x} {} {0"}})
        EXPECT_EQ(MessageBoxWnd::formatArgs(c.text, c.args), c.out) << c.text;
}

TEST_F(MessageBoxTest, TheRewardBoxHidesTheVideoPageWhileOpen) {
    addWindowTemplate("VideoPlayerWnd");
    auto video = VideoPlayerWnd::Instance();
    video->Open();
    auto reward = MessageBoxWnd1::Instance();
    int ok = 0;
    // The second callback is null: this test takes only the confirming button.
    reward->Show(
        "Double it?", "net_connection_failed", "", "No thanks", [&](Object*) { ++ok; }, nullptr);
    frame();
    EXPECT_FALSE(video->pageShown());
    // The tap runs the callback and closes the box, and with that the video page comes back.
    tap(*reward->Control("BtnAdRewards"));
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(MessageBoxWnd1::Exist());
    EXPECT_TRUE(video->pageShown());
}

class LoadingTest : public WidgetsGame {
  protected:
    LoadingTest() { makeRoot(false); }
    std::shared_ptr<LoadingWnd> open() {
        auto w = LoadingWnd::Instance();
        // Hiding keeps the window in existence, so a hidden one is shown again and only a missing
        // one is opened.
        LoadingWnd::Exist() ? w->Show() : w->Open();
        frame();
        return w;
    }
    // Index of the first active tip page, or -1 when none is shown.
    int shownTip(LoadingWnd& w) {
        auto pages = w.tipPages();
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LoadingTest, RootShowLoadingOpensShowsAndHidesWithoutClosing) {
    UIRoot& root = *UIRoot::Instance();
    // Hiding must not create the window as a side effect.
    root.ShowLoading(false);  // nothing to hide
    EXPECT_FALSE(LoadingWnd::Exist());
    root.ShowLoading(true);
    ASSERT_TRUE(LoadingWnd::Exist());
    auto w = LoadingWnd::Instance();
    EXPECT_TRUE(w->Visible());
    root.ShowLoading(false);
    EXPECT_TRUE(LoadingWnd::Exist());
    EXPECT_FALSE(w->Visible());
    root.ShowLoading(true);
    // The same instance as before: it was hidden, not closed.
    EXPECT_EQ(LoadingWnd::Instance(), w);
    EXPECT_TRUE(w->Visible());
}

TEST_F(LoadingTest, ProgressShowsOnlyAbove0) {
    auto w = open();
    w->UpdateProgress(37);
    EXPECT_TRUE(shown(&w->progress()->object()));
    EXPECT_EQ(w->progress()->text, "37%");
    w->UpdateProgress(0);
    EXPECT_FALSE(w->progress()->object().activeSelf());
    // The text is updated even though the label is hidden.
    EXPECT_EQ(w->progress()->text, "0%");
}

TEST_F(LoadingTest, EachShowingShowsTheNextTipAndAVideoSongItsOwnPage) {
    auto w = open();
    int pages = static_cast<int>(w->tipPages().size());
    ASSERT_GE(pages, 2);
    std::vector<int> seen;
    // Runs one time more than there are pages, so the last showing wraps round: with 3 pages the
    // tips seen are 0, 1, 2, 0.
    for (int i = 0; i <= pages; ++i) {
        open();
        w->showLoadingTips(0);
        w->showLoadingTips(0);  // once per showing
        seen.push_back(shownTip(*w));
        w->Hide();
    }
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen.back(), 0);  // wrapped
    open();
    w->showLoadingTips(LoadingWnd::kVideoSongTips);
    EXPECT_TRUE(w->Control("LoadingTipsYTB")->activeSelf());
    EXPECT_FALSE(w->Control("LoadingTipsN")->activeSelf());
    // The loop ended on tip 0, so tip 1 is next, and the page for video songs leaves it that way.
    EXPECT_EQ(LoadingWnd::loadingTipsIndex(), 1);  // not advanced
}

TEST_F(LoadingTest, ReturnIsOffOnEveryActivationAndTheBannerCountStaysBalanced) {
    auto w = open();
    // Being on screen holds one banner request, and hiding gives it back.
    EXPECT_EQ(AdsManager::bannerRequests(), 1);
    w->ShowReturn(true);
    EXPECT_TRUE(w->returnButton()->activeSelf());
    w->OnClickReturn();
    EXPECT_FALSE(w->returnButton()->activeSelf());
    // Turned on right before hiding, so that the check at the end proves that the next activation
    // turns it off.
    w->ShowReturn(true);
    w->Hide();
    EXPECT_EQ(AdsManager::bannerRequests(), 0);
    open();
    // A second request here would never be matched by the single Hide().
    open();  // already shown: not activated again
    EXPECT_EQ(AdsManager::bannerRequests(), 1);
    EXPECT_FALSE(w->returnButton()->activeSelf());
}

TEST_F(LoadingTest, FadeHideHidesAfterTheFadeAndRestoresTheAlpha) {
    auto w = open();
    w->showLoadingTips(0);
    w->FadeHide();
    // Still fading at 0.3 s, hidden by 0.7 s.
    frames(0.3);
    EXPECT_TRUE(w->Visible());
    frames(0.4);
    EXPECT_FALSE(w->Visible());
    // The fade lowers the alpha of the whole window. Without putting it back, the next showing
    // would be transparent.
    EXPECT_NEAR(alpha(w->WndObject()), 1, 1e-3);
    EXPECT_FALSE(w->Control("LoadingTips")->activeSelf());
}

// Borrows the message box fixture for its root and languages; no message box is opened.
TEST_F(MessageBoxTest, TheGuideClosesByItsButton) {
    GuideWnd::Instance()->Open();
    frame();
    tap(*GuideWnd::Instance()->Control("BtnOk"));
    EXPECT_FALSE(GuideWnd::Exist());
}

}  // namespace
}  // namespace qv::game::test
