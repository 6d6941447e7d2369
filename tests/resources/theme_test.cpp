/*
 * Checks the colour themes from the package asset through to the components that draw them. The
 * fixture writes the theme asset and the group table and resets the current theme, which is global
 * state; a test then changes the theme number and calls ChangeTheme or the gradient's own methods
 * to make it show. Time passes through frames of 0.05 s, so fades and tweens are checked by
 * counting frames.
 */
#include "resources/theme_manager.h"

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "flow/global_func.h"
#include "platform/canvas/image.h"
#include "platform/canvas/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/ui_gradient.h"
#include "sound_fixture.h"
#include "ui/text_get_size.h"
#include "ui/text_under_line.h"
#include "ui/theme_changed.h"
#include "ui/ui_gradient2.h"

namespace qv::game {
namespace {

using test::SoundGame;

// Three themes; theme 2's backdrop has a single colour key.
const char* kThemes = R"({
  "themes": [
    {"index": 0, "gradient": {"colors": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#ff0000"}]}},
    {"index": 1, "gradient": {"colors": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#00ff00"}]}},
    {"index": 2, "gradient": {"colors": [{"time": 0, "color": "#000000"}, {"time": 1, "color": "#0000ff"}]}}
  ],
  "top": [
    {"index": 0, "gradient": {"colors": [{"time": 0, "color": "#102030"}, {"time": 1, "color": "#405060"}]}},
    {"index": 1, "gradient": {"colors": [{"time": 0, "color": "#112233"}, {"time": 1, "color": "#445566"}]}}
  ],
  "back": [
    {"index": 0, "gradient": {"colors": [{"time": 0, "color": "#ff0000"}, {"time": 1, "color": "#000000"}]}},
    {"index": 1, "gradient": {"colors": [{"time": 0, "color": "#00ff00"}, {"time": 1, "color": "#0000ff"}]}},
    {"index": 2, "gradient": {"colors": [{"time": 0, "color": "#ffffff"}]}}
  ]
})";

struct ThemeGame : SoundGame {
    // The asset has to be written before the first call to Instance, which loads it once and keeps
    // it.
    ThemeGame() {
        file("Theme/ThemeManager.json", kThemes);
        // Group 10 has theme 1; group 20 has no row; row 1 holds theme 2.
        file("Tables/GroupThemeData.txt", "group\ttheme\nGroupId\tThemeId\n1\t2\n10\t1\n");
        GlobalFunc::setCurrentTheme(0);
    }
    ThemeManager& themes() { return *ThemeManager::Instance(); }
    // Image and gradient are added before the component that uses them. Its fields are set between
    // beginInstantiate and endInstantiate, so that type and image are known when it applies the
    // theme at creation.
    ThemeChanged& themed(ThemeType type) {
        Object& o = world.create("themed");
        o.addComponent<Image>();
        o.addComponent<UIGradient>();
        world.beginInstantiate();
        ThemeChanged& c = o.addComponent<ThemeChanged>();
        c.mThemeType = type;
        c.mImage = o.getComponent<Image>();
        world.endInstantiate();
        return c;
    }
};

// Compares red, green and blue but not alpha, which the fade tests check separately. The tolerance
// is far below one 8-bit step (1/255, about 0.0039), so neighbouring colour values are still told
// apart.
void expectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
}

TEST(ThemeManager, ReadsThePackageAssetAndAnswersNoneOutsideItsLists) {
    ThemeGame game;
    ThemeManager* themes = ThemeManager::Instance();
    ASSERT_TRUE(themes);
    EXPECT_EQ(ThemeManager::Instance(), themes) << "loaded once";
    EXPECT_EQ(themes->ThemeList.size(), 3u);
    EXPECT_EQ(themes->TopList.size(), 2u);
    EXPECT_TRUE(themes->GetTheme(2));
    // The ids just outside both ends of the list, whose valid range is 0 to 2.
    for (int id : {-1, 3}) EXPECT_EQ(themes->GetTheme(id), nullptr) << id;
    // Theme 2 exists, but the top list has two rows, so the id is outside that list.
    EXPECT_EQ(themes->GetTopTheme(2), nullptr);
    expectColor(themes->GetBackTheme(1)->gradient.colorKeys()[1].color, {0, 0, 1}, "back 1");
}

TEST(ThemeManager, BadAssetsAreRefusedWithTheirFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // In order: a wrong top-level type, a colour that is not in hex form, a key time of 2, and
    // text that breaks off. Faults inside a list have to name the list and the row, as in
    // "themes[0]".
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"themes": [{"gradient": {"colors": [{"time": 0, "color": "red"}]}}]})",
         "themes[0]: bad colour"},
        {R"({"back": [{"gradient": {"colors": [{"time": 2, "color": "#ffffff"}]}}]})",
         "back[0]: time outside"},
        {"{\"top\": [", "parse error"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ThemeManager::parse(c.text, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    SoundGame game;  // a package without the asset
    EXPECT_EQ(ThemeManager::Instance(), nullptr);
    EXPECT_EQ(game.log.countStartingWith("[ERROR]--the package has no colour themes"), 1u);
}

TEST(ThemeChanged, ThemeComesFromTheTopGroupElseTheCurrentTheme) {
    struct Case {
        std::vector<int> groups;
        int selected;
        int expected;
    };
    // The fixture sets the current theme to 0, so an expected 0 means the fallback, while 1 and 2
    // can come only from the table: group 10 maps to theme 1, and row 1 holds theme 2.
    const Case cases[] = {
        {{10, 20}, 0, 1},  // the group's row
        {{10, 20}, 1, 2},  // a group without a row takes row 1
        {{0, 10}, 0, 0},   // group 0 keeps the current theme
        {{10, 20}, 2, 0},  // past the end of the list
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new fixture per case, because the group order and the selection are global and would
        // carry over.
        ThemeGame game;
        GlobalFunc::GroupSort() = c.groups;
        DataManager::SetSelectedTheme(c.selected);
        EXPECT_EQ(ThemeChanged::currentThemeId(), c.expected) << "selected " << c.selected;
    }
}

TEST(ThemeChanged, ChangeThemeReachesEverySubscriberWhileItLives) {
    ThemeGame game;
    ThemeChanged& first = game.themed(ThemeType::Top);
    ThemeChanged& second = game.themed(ThemeType::Top);
    // The top list's second colour key ends up in `to`: theme 0 has #405060 there.
    expectColor(first.gradient()->to, Color(0x40 / 255.f, 0x50 / 255.f, 0x60 / 255.f),
                "applied at creation");

    GlobalFunc::setCurrentTheme(1);
    // Setting the number comes first; ChangeTheme then tells the subscribers, which read the new
    // current theme.
    game.themes().ChangeTheme();
    const Color top1(0x44 / 255.f, 0x55 / 255.f, 0x66 / 255.f);
    expectColor(first.gradient()->to, top1, "first");
    expectColor(second.gradient()->to, top1, "second");

    UIGradient* survivor = second.gradient();
    // A frame runs after the destroy, and by the next ChangeTheme the component must have
    // unsubscribed, or the handler would call into an object that is gone.
    game.world.destroy(first.object());
    game.frame();
    GlobalFunc::setCurrentTheme(0);
    game.themes().ChangeTheme();
    expectColor(survivor->to, Color(0x40 / 255.f, 0x50 / 255.f, 0x60 / 255.f), "survivor");
    // Two components subscribed and one was destroyed, so exactly one handler remains.
    EXPECT_EQ(game.themes().OnThemeChangeHandler.size(), 1u) << "the destroyed one left";

    // A theme missing from the list leaves the gradient as it is.
    GlobalFunc::setCurrentTheme(2);
    game.themes().ChangeTheme();
    expectColor(survivor->to, Color(0x40 / 255.f, 0x50 / 255.f, 0x60 / 255.f), "no top for 2");
}

TEST(ThemeChanged, BottomShowsTheOldLookOnOverlaysThatFadeWithinASecond) {
    ThemeGame game;
    Object& faderObject = game.world.create("fader");
    Image& fader = faderObject.addComponent<Image>();
    UIGradient& faderGradient = faderObject.addComponent<UIGradient>();
    Object& checkObject = game.world.create("check");
    Image& check = checkObject.addComponent<Image>();
    // Both overlays start inactive, so finding them active later shows that the theme change
    // switched them on.
    faderObject.setActive(false);
    checkObject.setActive(false);

    Object& o = game.world.create("themed");
    o.addComponent<Image>();
    o.addComponent<UIGradient>();
    // Built by hand instead of through themed(), since the bottom type needs its overlays set
    // before endInstantiate as well.
    game.world.beginInstantiate();
    ThemeChanged& c = o.addComponent<ThemeChanged>();
    c.mThemeType = ThemeType::Bottom;
    c.mImage = o.getComponent<Image>();
    c.faderImage = &fader;
    c.faderGradient = &faderGradient;
    c.checkFader = &check;
    game.world.endInstantiate();
    // 21 frames are 1.05 s, just past the one-second fade.
    game.frames(21);  // the creation's own fade is over
    EXPECT_FALSE(faderObject.activeSelf());

    GlobalFunc::setCurrentTheme(1);
    game.themes().ChangeTheme();
    EXPECT_TRUE(faderObject.activeSelf());
    EXPECT_TRUE(checkObject.activeSelf());
    EXPECT_EQ(fader.color.a, 1.0f);
    EXPECT_EQ(check.color.a, 1.0f);
    // For the backdrop the first colour key goes to `to`, the reverse of the top list. The overlay
    // keeps theme 0's red while the gradient beneath already has theme 1's green.
    expectColor(faderGradient.to, {1, 0, 0}, "old look on the overlay");
    expectColor(c.gradient()->to, {0, 1, 0}, "new look below");
    // Half a second in, the overlay must be partly transparent; the 11 frames that follow bring
    // the total to 1.05 s and end the fade.
    game.frames(10);
    EXPECT_GT(fader.color.a, 0.0f);
    EXPECT_LT(fader.color.a, 1.0f);
    game.frames(11);
    EXPECT_FALSE(faderObject.activeSelf());
    EXPECT_FALSE(checkObject.activeSelf());
}

// The reference members are set in declaration order, so the object exists before the gradient is
// added to it.
struct Backdrop {
    Object& object;
    UIGradient2& gradient;
    // The comma operator adds the RawImage first and yields the UIGradient2, which lets both steps
    // fit into one member initialiser.
    explicit Backdrop(World& world)
        : object(world.create("backdrop")),
          gradient((object.addComponent<RawImage>(), object.addComponent<UIGradient2>())) {}
};

TEST(UIGradient2, AppliesTheBackdropColoursOfTheCurrentTheme) {
    ThemeGame game;
    Backdrop back(game.world);
    GlobalFunc::setCurrentTheme(1);
    // The first key becomes the top and the second the bottom: theme 1 gives green over blue.
    back.gradient.ApplyColor();
    expectColor(back.gradient.GetColorTop(), {0, 1, 0}, "top");
    expectColor(back.gradient.GetColorBot(), {0, 0, 1}, "bottom");
    // Backdrop adds no UIGradient itself, yet one has to be found here, with `to` as the top
    // colour and `from` as the bottom.
    const UIGradient* shown = back.object.getComponent<UIGradient>();
    ASSERT_TRUE(shown);
    expectColor(shown->to, {0, 1, 0}, "drawn top");
    expectColor(shown->from, {0, 0, 1}, "drawn bottom");

    GlobalFunc::setCurrentTheme(2);  // one colour key: nothing to apply
    back.gradient.ApplyColor();
    expectColor(back.gradient.GetColorTop(), {0, 1, 0}, "kept");
}

TEST(UIGradient2, NewerColourTweenTakesOverFromWhereTheOlderStopped) {
    ThemeGame game;
    Backdrop back(game.world);
    GlobalFunc::setCurrentTheme(0);
    back.gradient.ApplyColor();  // red over black

    GlobalFunc::setCurrentTheme(1);
    // The shared counter is raised for each tween and its new value passed in, so an older tween
    // can tell that it has been replaced.
    back.gradient.TweenBackColor(++UIGradient2::tweenId(), 1.0f);
    // The top goes from red to green, so its green part starts at 0; a tenth of the way is already
    // applied before any frame has run.
    EXPECT_NEAR(back.gradient.GetColorTop().g, 0.1f, 1e-4f) << "the first step at once";
    game.frames(7);  // 0.35 s
    const Color reached = back.gradient.GetColorTop();
    EXPECT_GT(reached.g, 0.2f);
    EXPECT_LT(reached.g, 0.6f);

    // Starts back towards red while the first tween is still under way.
    GlobalFunc::setCurrentTheme(0);
    back.gradient.TweenBackColor(++UIGradient2::tweenId(), 1.0f);
    // 50 frames are 2.5 s, longer than both tweens together, so an older one that had kept running
    // would have left its green behind.
    game.frames(50);
    expectColor(back.gradient.GetColorTop(), {1, 0, 0}, "ends on the newest theme");
    expectColor(back.gradient.GetColorBot(), {0, 0, 0}, "bottom too");
    EXPECT_EQ(back.gradient.GetColorTop().a, 1.0f);

    // The fade lasts 0.5 s and 20 frames are 1 s, so alpha must have reached zero exactly.
    back.gradient.Fade(0.5f);
    game.frames(20);
    EXPECT_EQ(back.gradient.GetColorTop().a, 0.0f);
    // Brings alpha back at once, without a frame in between, and leaves the colours as they were.
    back.gradient.Resume();
    EXPECT_EQ(back.gradient.GetColorTop().a, 1.0f);
    expectColor(back.gradient.GetColorTop(), {1, 0, 0}, "colour kept");
}

TEST(TextSizing, OrnamentsSitAtTheTextsEdgesAndUnderlinesFollowTheText) {
    ThemeGame game;
    Object& label = game.world.create("label");
    RectTransform::of(label).setSizeDelta({60, 40});
    Text& text = label.addComponent<Text>();
    text.text = "a rather long line of text";
    Object& left = game.world.create("left", &label);
    Object& right = game.world.create("right", &label);
    TextGetSize& size = label.addComponent<TextGetSize>();
    size.leftPoint = &RectTransform::of(left);
    size.rightPoint = &RectTransform::of(right);
    size.offset = 8;
    EXPECT_GT(size.GetSize().x, 60.0f) << "wider than its box";
    EXPECT_LE(size.GetSize().y, 40.0f);
    game.frame();
    size.AutoPointPosition();
    // The text is wider than its box, but the ornaments stay at the box: half of 60 is 30, plus
    // the offset of 8 gives 38 to either side.
    EXPECT_NEAR(RectTransform::of(left).anchoredPosition().x, -38.0f, 1e-3f);
    EXPECT_NEAR(RectTransform::of(right).anchoredPosition().x, 38.0f, 1e-3f);

    Object& line = game.world.create("underline", &label);
    TextUnderLine& underline = line.addComponent<TextUnderLine>();
    // The underline takes its width from the text on its parent as soon as it is added, with no
    // frame in between, and uses the preferred width, not the 60 of the box.
    EXPECT_NEAR(RectTransform::of(line).sizeDelta().x, text.preferredWidth(), 1e-3f);
    Object& bare = game.world.create("bare");
    // The parent has no Text here, so the width has to stay zero instead of failing.
    Object& orphan = game.world.create("underline", &bare);
    orphan.addComponent<TextUnderLine>();
    EXPECT_EQ(RectTransform::of(orphan).sizeDelta().x, 0.0f) << "no text above";
    (void)underline;
}

}  // namespace
}  // namespace qv::game
