// The HUD from the "Level" messages alone, on the package's window template.

#include <gtest/gtest.h>

#include "data/constant_data.h"
#include "data/data_manager.h"
#include "hud_fixture.h"
#include "level/hud/com_star.h"
#include "level/hud/in_game_panel.h"
#include "level/hud/in_game_wnd.h"
#include "level/hud/level_payloads.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_coordinates.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_direction.h"
#include "ui/widgets/image_filled_gradation.h"

namespace qv::game::test {
namespace {

class HudTest : public HudGame {
  protected:
    HudTest() {
        DataManager::SetNeedTutorial(0);
        GlobalFunc::OpenWnd<InGameWnd>();
        frame();  // the panel's first frame
        panel = InGameWnd::Instance()->Panel();
    }
    std::string text(const Ref<Text>& t) const { return t ? t->text : "<none>"; }
    bool shown(ObjectId id) { return world.get(id) && world.get(id)->activeSelf(); }
    template <class T>
    bool shown(const Ref<T>& c) {
        return c && c->object().activeSelf();
    }
    InGamePanel* panel = nullptr;
};

TEST_F(HudTest, JudgementsShowTheLocalizedWordAndTheComboAfterTheFirst) {
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* data;
        const char* shown;
        bool perfectBg, goodBg, missBg;
    };
    for (const Case& c :
         {Case{"1_PERFECT", "PERFECT", true, false, false},
          Case{"12_PERFECT", "PERFECT×12", true, false, false},
          Case{"0_GOOD", "GOOD", false, true, false}, Case{"5_GOOD", "GOOD", false, true, false},
          Case{"3_MISS", "MISS", false, false, true}}) {
        send(EMessageType::LevelPopText, PopText{c.data});
        EXPECT_EQ(text(panel->popText), c.shown) << c.data;
        EXPECT_EQ(shown(panel->perfectBG), c.perfectBg) << c.data;
        EXPECT_EQ(shown(panel->goodBG), c.goodBg) << c.data;
        EXPECT_EQ(shown(panel->missBG), c.missBg) << c.data;
    }
    EXPECT_TRUE(shown(panel->missAllScreen));  // the miss flashes
    frames(0.6);
    EXPECT_FALSE(shown(panel->missAllScreen));

    // A text out of form is refused and leaves the judgement as it was.
    send(EMessageType::LevelPopText, PopText{"PERFECT"});
    send(EMessageType::LevelPopText, PopText{"x_GOOD"});
    EXPECT_EQ(text(panel->popText), "MISS");
    EXPECT_EQ(logged("has no combo"), 2u);
}

TEST_F(HudTest, TheJudgementPopsAndFadesInTwoSecondsAndAStrikeLineGoesWithIt) {
    send(EMessageType::BuffMissToNormal);
    Object* line = world.get(panel->notMissLine);
    ASSERT_TRUE(line && line->activeSelf());
    EXPECT_EQ(text(panel->popText), "MISS");
    EXPECT_NEAR(RectTransform::of(*line).sizeDelta().x, panel->popText->preferredWidth() + 10,
                1e-3);
    Object& group = *panel->popText->object().parent();
    frames(0.2);
    EXPECT_NEAR(group.transform().localScale().x, panel->maxSize, 0.05f);  // the template's peak
    EXPECT_GT(panel->maxSize, 1.0f);
    frames(1.9);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_NEAR(group.getComponent<CanvasGroup>()->alpha, 0, 1e-3);

    // A new judgement replaces the running one and hides the line at once.
    send(EMessageType::BuffMissToNormal);
    send(EMessageType::LevelPopText, PopText{"2_PERFECT"});
    EXPECT_FALSE(line->activeSelf());
    send(EMessageType::BuffNormalToPerfect);
    EXPECT_TRUE(shown(panel->notGoodObj));
    EXPECT_EQ(text(panel->popText), "PERFECT×2");  // the judgement is not touched
}

TEST_F(HudTest, LivesStartFullThenGreyFromTheLeftAndTurnRedOnTheLast) {
    ASSERT_TRUE(ConstantData::isNeedShowHpBar());
    EXPECT_EQ(text(panel->hpTxt), "n/n");  // before the score's first count
    auto colours = [&] {
        std::string out;
        for (const auto& icon : panel->lifeIcons())
            out += icon->color == panel->hpGray ? 'g' : icon->color == panel->hpRed ? 'r' : 'b';
        return out;
    };
    send(EMessageType::LevelReduceHp, LivesText{"3/3"});
    EXPECT_EQ(text(panel->hpTxt), "3/3");
    EXPECT_EQ(colours(), "bbb");
    EXPECT_TRUE(panel->floatingTexts().empty());  // a placeholder is no loss

    send(EMessageType::LevelReduceHp, LivesText{"2/3"});
    EXPECT_EQ(colours(), "gbb");
    ASSERT_EQ(panel->floatingTexts().size(), 1u);
    Object* loss = world.get(panel->floatingTexts()[0]);
    EXPECT_EQ(loss->getComponent<Text>()->text, "-1");

    send(EMessageType::LevelReduceHp, LivesText{"1/3"});
    EXPECT_EQ(colours(), "ggr");
    EXPECT_EQ(panel->hpTxt->color, panel->hpRed);
    EXPECT_EQ(panel->hpBgRightBottom->color, panel->hpRed);

    send(EMessageType::LevelReduceHp, LivesText{"0/3"});
    EXPECT_EQ(colours(), "ggg");
    frames(3);  // the flash pulses for ever once the lives are gone
    const float a0 = panel->missAllScreen->color.a;
    frames(0.5);
    EXPECT_NE(panel->missAllScreen->color.a, a0);
    EXPECT_TRUE(panel->floatingTexts().empty());  // every loss text went back to the pool

    // A revive: total/total, no loss text; a jump of two shows one "-2" on icon 1.
    send(EMessageType::LevelReduceHp, LivesText{"3/3"});
    EXPECT_TRUE(panel->floatingTexts().empty());
    send(EMessageType::LevelReduceHp, LivesText{"1/3"});
    ASSERT_EQ(panel->floatingTexts().size(), 1u);
    EXPECT_EQ(world.get(panel->floatingTexts()[0])->getComponent<Text>()->text, "-2");

    // Extra lives grow the row; it never shrinks. Bad texts change nothing.
    send(EMessageType::LevelReduceHp, LivesText{"5/5"});
    EXPECT_EQ(panel->lifeIcons().size(), 5u);
    send(EMessageType::LevelReduceHp, LivesText{"3/3"});
    EXPECT_EQ(panel->lifeIcons().size(), 5u);
    send(EMessageType::LevelReduceHp, LivesText{"three"});
    send(EMessageType::LevelReduceHp, LivesText{"3/x"});
    EXPECT_EQ(text(panel->hpTxt), "3/3");

    // A song without lives never touches the display.
    ConstantData::isNeedShowHpBar() = false;
    send(EMessageType::LevelReduceHp, LivesText{"1/3"});
    EXPECT_EQ(text(panel->hpTxt), "3/3");
    ConstantData::isNeedShowHpBar() = true;
}

TEST_F(HudTest, ScoreFeverAndFloatingPoints) {
    send(EMessageType::LevelUpdateText, ScoreNow{1234});
    EXPECT_EQ(text(panel->scoreText), "1234");
    const float w = panel->scoreText->rectTransform().sizeDelta().x;
    EXPECT_NEAR(w, panel->scoreText->preferredWidth(), 1e-3);
    EXPECT_NEAR(panel->scoreText->rectTransform().anchoredPosition().x, w / 2, 1e-3);

    send(EMessageType::LevelFeverRate, FeverGaugeNow{99.9f});
    EXPECT_EQ(text(panel->ferverText), "99%");
    send(EMessageType::LevelFeverRate, FeverGaugeNow{100});
    frames(0.5);  // twenty steps, one a frame
    EXPECT_NEAR(panel->ferverImg->fillAmount(), 0, 1e-4);
    send(EMessageType::LevelFeverRate, FeverGaugeNow{0});
    frames(0.5);
    EXPECT_NEAR(panel->ferverImg->fillAmount(), 1, 1e-4);

    // Three in one frame start 0, 0.03 and 0.06 s apart; kinds pick colours.
    const float y0 = RectTransform::of(panel->diamondAddScoreTxt->object()).anchoredPosition().y;
    send(EMessageType::BuffAddScore, AddedPoints{"D_+30"});
    send(EMessageType::BuffAddScore, AddedPoints{"N_+10"});
    send(EMessageType::BuffAddScore, AddedPoints{"Q_+5"});
    ASSERT_EQ(panel->floatingTexts().size(), 3u);
    std::vector<Object*> texts;
    for (ObjectId id : panel->floatingTexts()) texts.push_back(world.get(id));
    EXPECT_EQ(texts[0]->getComponent<Text>()->text, "+30");
    EXPECT_EQ(texts[0]->getComponent<Text>()->color, Color(0.17254902f, 0.94509804f, 1, 1));
    EXPECT_EQ(texts[1]->getComponent<Text>()->color, Color::white());
    EXPECT_EQ(texts[2]->getComponent<Text>()->color, panel->diamondAddScoreTxt->color);
    frame(0.045);
    auto rise = [&](Object* o) { return RectTransform::of(*o).anchoredPosition().y - y0; };
    EXPECT_GT(rise(texts[0]), rise(texts[1]));
    EXPECT_GT(rise(texts[1]), 0);
    EXPECT_NEAR(rise(texts[2]), 0, 1e-3);
    frames(0.9);
    EXPECT_TRUE(panel->floatingTexts().empty());
    EXPECT_NEAR(rise(texts[0]), 43, 0.01f);  // parked where it ended
}

TEST_F(HudTest, BossHitsLastLongerAndGrowOnTheFinalOne) {
    send(EMessageType::LevelPopBossSurplusText, BossTapsText{"7"});
    send(EMessageType::LevelPopBossSurplusText, BossTapsText{"7s"});
    ASSERT_EQ(panel->hitTexts().size(), 2u);
    Object* plain = world.get(panel->hitTexts()[0]);
    Object* last = world.get(panel->hitTexts()[1]);
    EXPECT_EQ(last->getComponent<Text>()->text, "7 hits");
    frames(0.15);
    EXPECT_NEAR(last->transform().localScale().x, 2.5f, 0.15f);
    EXPECT_NEAR(plain->transform().localScale().x, 1, 1e-4);
    frames(0.6);
    EXPECT_EQ(panel->hitTexts().size(), 1u);  // 0.6 s for a plain hit
    frames(1.2);
    EXPECT_TRUE(panel->hitTexts().empty());  // 1.8 s for the last
    send(EMessageType::LevelPopBossSurplusText, BossTapsText{"s"});
    EXPECT_TRUE(panel->hitTexts().empty());
}

// Where a HUD object covers the screen, reference pixels.
UiRect screenBox(Object& o) {
    const auto corners = RectTransform::of(o).worldCorners();
    const Canvas& root = *o.getComponentInParent<Canvas>()->rootCanvas();
    const glm::vec2 a = worldToScreenPoint(root, corners[0]);
    const glm::vec2 b = worldToScreenPoint(root, corners[2]);
    return UiRect::fromMinMax(glm::min(a, b), glm::max(a, b));
}

TEST_F(HudTest, QuickBossHitsStayOnTheScreenAndNeverCoverOneAnother) {
    // Thirty taps a second, as fast as lane fingers go, then the boss's end.
    const UiRect screen{{0, 0}, {1080, 1920}};
    const int last = 40;
    std::size_t drawnMost = 0;
    for (int hit = 1; hit <= last; ++hit) {
        const std::size_t before = panel->hitTexts().size();
        send(EMessageType::LevelPopBossSurplusText,
             BossTapsText{std::to_string(hit) + (hit == last ? "s" : "")});
        ASSERT_EQ(panel->hitTexts().size(), before + 1) << "every hit makes a copy";
        for (int frame = 0; frame < (hit == last ? 40 : 2); ++frame) {
            frames(1.0 / 60);
            std::vector<UiRect> drawn;
            for (ObjectId id : panel->hitTexts()) {
                Object* copy = world.get(id);
                if (!copy->getComponent<Text>()->enabled()) continue;
                const UiRect box = screenBox(*copy);
                EXPECT_EQ(box.intersect(screen), box) << "hit " << hit << " leaves the screen";
                for (const UiRect& other : drawn)
                    EXPECT_FALSE(box.overlaps(other)) << "hit " << hit << ": two counts overlap";
                drawn.push_back(box);
            }
            drawnMost = std::max(drawnMost, drawn.size());
        }
    }
    EXPECT_GE(drawnMost, 3u) << "the column shows several counts at once";
    Object* final = world.get(panel->hitTexts().back());
    EXPECT_TRUE(final->getComponent<Text>()->enabled());
    EXPECT_EQ(final->getComponent<Text>()->text, "40 hits");
    // A copy left undrawn by one boss is drawn again when the next one's
    // first hit takes it from the pool.
    frames(2);
    send(EMessageType::LevelPopBossSurplusText, BossTapsText{"1"});
    EXPECT_TRUE(world.get(panel->hitTexts().back())->getComponent<Text>()->enabled());
}

TEST_F(HudTest, QuickScoreTextsUnderTheScoreNeverCoverOneAnother) {
    // A boss's taps each add points: thirty "+10" a second from one spot,
    // with a life lost midway (its text shares the list, under the lives).
    const int taps = 45;
    send(EMessageType::LevelReduceHp, LivesText{"3/3"});
    int drawnNew = 0;
    for (int tap = 1; tap <= taps; ++tap) {
        const std::size_t before = panel->floatingTexts().size();
        send(EMessageType::BuffAddScore, AddedPoints{"N_+10"});
        ASSERT_EQ(panel->floatingTexts().size(), before + 1) << "every tap makes a copy";
        if (world.get(panel->floatingTexts().back())->getComponent<Text>()->enabled()) ++drawnNew;
        if (tap == taps / 2) send(EMessageType::LevelReduceHp, LivesText{"2/3"});
        for (int frame = 0; frame < 2; ++frame) {
            frames(1.0 / 60);
            std::vector<UiRect> drawn;
            for (ObjectId id : panel->floatingTexts()) {
                Object* copy = world.get(id);
                if (copy->parent() != panel->diamondAddScoreTxt->object().parent()) continue;
                if (!copy->getComponent<Text>()->enabled()) continue;
                const UiRect box = screenBox(*copy);
                for (const UiRect& other : drawn)
                    EXPECT_FALSE(box.overlaps(other)) << "tap " << tap << ": two texts overlap";
                drawn.push_back(box);
            }
        }
    }
    // Each later copy waits 0.03 s more before it rises (up to 1.35 s here):
    // a new one shows each time the last drawn has risen clear of the spot.
    EXPECT_GE(drawnNew, 2) << "the points keep showing as they come";
    EXPECT_LT(drawnNew, taps / 2) << "a copy over a drawn one is not drawn";
    frames(2.5);
    EXPECT_TRUE(panel->floatingTexts().empty()) << "drawn or not, every copy ends";
    // A copy left undrawn is drawn again when the pool hands it out.
    send(EMessageType::BuffAddScore, AddedPoints{"N_+10"});
    EXPECT_TRUE(world.get(panel->floatingTexts().back())->getComponent<Text>()->enabled());
}

TEST_F(HudTest, PerfectSparksFlyToTheSamePlaceInEitherReadingDirection) {
    // A spark fills the fever gauge only when it lands, so the gauge's place
    // sets when fever begins: it must not move with the language.
    Object& gauge = *world.get(InGameWnd::Instance()->FeverPos());
    Object& score = panel->scoreText->object();
    const glm::vec2 leftToRight = screenOf(gauge);
    const float scoreLeftToRight = screenOf(score).x;
    world.service<UiDirection>().setRightToLeft(true);
    frame();
    EXPECT_GT(screenOf(score).x, scoreLeftToRight + 400) << "the HUD reads from the right";
    EXPECT_NEAR(screenOf(gauge).x, leftToRight.x, 0.5f);
    EXPECT_NEAR(screenOf(gauge).y, leftToRight.y, 0.5f);
    world.service<UiDirection>().setRightToLeft(false);
}

TEST_F(HudTest, ProgressBarMarksAndStarFlyerTargets) {
    auto wnd = InGameWnd::Instance();
    progress = 1.2f;
    frames(0.15);  // the bar refreshes every 0.1 s
    EXPECT_FLOAT_EQ(panel->processBar->value(), 1);
    EXPECT_FALSE(panel->handleImg->object().activeSelf());
    EXPECT_TRUE(shown(panel->supplyObj));
    progress = 0.4f;
    frames(0.15);
    EXPECT_TRUE(panel->handleImg->object().activeSelf());
    EXPECT_FALSE(shown(panel->supplyObj));

    // Marks sit at their share of the bar; a star lands on the one near the
    // progress, else on the first.
    const float width = RectTransform::of(panel->processBar->object()).size().x;
    EXPECT_NEAR(RectTransform::of(panel->stars[1]->object()).anchoredPosition().x, width * 0.5f,
                1e-3);
    progress = 0.52f;
    EXPECT_EQ(wnd->GetFirstNotActiveStarsTF(), panel->stars[1]->object().id());
    send(EMessageType::LevelStarActive);
    EXPECT_TRUE(panel->stars[1]->lit());
    progress = 0.9f;
    EXPECT_EQ(wnd->GetFirstNotActiveStarsTF(), panel->stars[0]->object().id());
    EXPECT_EQ(wnd->FeverPos(), panel->ferverImg->object().id());

    // After a revive rewound to 0.6: marks passed stay lit, the rest go dim.
    progress = 0.6f;
    wnd->ResetStars(0);
    EXPECT_TRUE(panel->stars[0]->lit());
    EXPECT_TRUE(panel->stars[1]->lit());
    EXPECT_FALSE(panel->stars[2]->lit());
}

TEST_F(HudTest, MarksCloseOnTheChartAreDrawnApartAndFlyersStillFindThem) {
    auto wnd = InGameWnd::Instance();
    const float width = RectTransform::of(panel->processBar->object()).size().x;
    const float markWidth = RectTransform::of(panel->stars[0]->starBg->object()).size().x;
    auto centre = [&](int i) {
        return RectTransform::of(panel->stars[static_cast<std::size_t>(i)]->object())
            .anchoredPosition()
            .x;
    };
    struct Case {
        std::array<float, 3> shares;
        const char* what;
    };
    for (const Case& c : {Case{{0.3f, 0.95f, 0.98f}, "two close at the end"},
                          Case{{0.5f, 0.51f, 1.0f}, "close in the middle, one at the end"},
                          Case{{0.0f, 0.0f, 0.02f}, "all at the start"},
                          Case{{1.0f, 1.0f, 1.0f}, "all at the end"}}) {
        stars = c.shares;
        wnd->SetPos();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(centre(i), 0) << c.what;
            EXPECT_LE(centre(i), width) << c.what;
        }
        EXPECT_GE(centre(1) - centre(0), markWidth) << c.what;
        EXPECT_GE(centre(2) - centre(1), markWidth) << c.what;
    }
    // Marks far apart keep their exact places.
    stars = {0.2f, 0.5f, 0.8f};
    wnd->SetPos();
    EXPECT_NEAR(centre(0), width * 0.2f, 1e-3);
    EXPECT_NEAR(centre(2), width * 0.8f, 1e-3);
    // Drawn apart, the marks are still found by the chart's shares.
    stars = {0.3f, 0.95f, 0.98f};
    wnd->SetPos();
    progress = 0.97f;
    EXPECT_EQ(wnd->GetFirstNotActiveStarsTF(), panel->stars[1]->object().id());
    send(EMessageType::LevelStarActive);
    progress = 0.985f;
    wnd->ResetStars(0);
    EXPECT_TRUE(panel->stars[1]->lit());
    EXPECT_TRUE(panel->stars[2]->lit());
}

TEST_F(HudTest, ResumeCountsDownThenLetsTheRunMove) {
    send(EMessageType::LevelActivePauseBtn, Shown{false});
    EXPECT_FALSE(shown(panel->pauseBtn));
    send(EMessageType::LevelResume);
    EXPECT_TRUE(shown(panel->pauseBtn));
    EXPECT_TRUE(shown(panel->countDownPanel));
    std::string seen = text(panel->countDownText);
    frames(1.02);
    seen += text(panel->countDownText);
    frames(1.0);
    seen += text(panel->countDownText);
    EXPECT_EQ(seen, "321");
    EXPECT_EQ(called("move"), 0u);
    frames(1.0);
    EXPECT_EQ(called("move"), 1u);
    EXPECT_FALSE(shown(panel->countDownPanel));

    send(EMessageType::LevelRoundTransition, RoundNumber{3});
    EXPECT_EQ(text(panel->TextRond), "ROUND 3");
    send(EMessageType::LevelActiveFeverIcon, Shown{false});
    EXPECT_FALSE(panel->ferverImg->object().parent()->activeSelf());
    EXPECT_FALSE(panel->ferverText->object().activeInHierarchy());  // the percentage goes too
    send(EMessageType::LevelActiveFeverIcon, Shown{true});
    EXPECT_TRUE(panel->ferverText->object().activeInHierarchy());
}

TEST_F(HudTest, OnlyButtonsTakeTouchesAndTheLanesStayClear) {
    std::vector<Graphic*> graphics;
    InGameWnd::Instance()->WndObject()->getComponentsInChildren(graphics, true);
    int targets = 0;
    for (Graphic* g : graphics) {
        if (!g->raycastTarget) continue;
        ++targets;
        EXPECT_NE(g->object().getComponentInParent<Button>(), nullptr) << g->object().name();
    }
    EXPECT_EQ(targets, 1);  // the pause button
    // A tap on either lane reaches no HUD object.
    for (glm::vec2 lane : {glm::vec2(300, 600), glm::vec2(780, 600), glm::vec2(540, 1100)})
        EXPECT_EQ(world.service<EventSystem>().hitObject(lane), nullptr);
}

TEST_F(HudTest, MessagesStopWhenTheWindowCloses) {
    InGameWnd::Instance()->Close();
    frame();
    send(EMessageType::LevelUpdateText, ScoreNow{99});
    EXPECT_EQ(logged("Unhandled Message of type LevelUpdateText"), 1u);
}

class TutorialHudTest : public HudGame {};

TEST_F(TutorialHudTest, TheTutorialMovesScoreBarAndFeverTimeOffTheScreen) {
    ASSERT_TRUE(DataManager::IsNeedTutorial());  // a fresh profile
    GlobalFunc::OpenWnd<InGameWnd>();
    frame();
    InGamePanel* panel = InGameWnd::Instance()->Panel();
    Object* moved[] = {panel->scoreText->object().parent(), &panel->processBar->object(),
                       panel->feverTimeImg->object().parent(), panel->ferverImg->object().parent()};
    for (Object* o : moved) {
        // The layout places an element again whenever its rectangle changes.
        RectTransform& rt = RectTransform::of(*o);
        rt.markDirty();
        rt.resolve();
        EXPECT_GT(o->transform().localPosition().x, 4000) << o->name();
    }
}

}  // namespace
}  // namespace qv::game::test
