// The window's keys reach the game through the host's callbacks, as the
// window's events would: text types into the focused field, Escape goes back.

#include <gtest/gtest.h>

#include "app/window_keys.h"
#include "core/startup_fixture.h"
#include "flow/global_func.h"
#include "flow/main_script.h"
#include "level/hud/pause_wnd.h"
#include "level/run/game_scene.h"
#include "meta/currency/ui_resource_bar.h"
#include "meta/settings/setting_wnd.h"
#include "meta/shop/shop_wnd.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/pointer_event_data.h"
#include "platform/canvas/text.h"
#include "platform/canvas/touch_reach.h"
#include "platform/host/host_input.h"
#include "platform/host/host_loop.h"
#include "songlist/library/level_wnd.h"
#include "songlist/library/search_song_wnd.h"
#include "songlist/library/ui_main_menu.h"
#include "songlist/prelevel/play_game_wnd.h"
#include "ui/common/ui_common_return.h"
#include "ui/dialogs/guide_wnd.h"
#include "ui/dialogs/loading_wnd.h"
#include "ui/dialogs/message_box_wnd.h"
#include "ui/ui_control.h"
#include "ui/ui_root.h"
#include "ui/window_manager.h"

namespace qv::game::test {
namespace {

const fs::path kBuilt = QV_BUILT_CONTENT;

struct WindowKeys : ::testing::Test {
    void SetUp() override {
        game = std::make_unique<StartedGame>(scratch.path() / "data", kBuilt);
        ASSERT_TRUE(game->app);
        ASSERT_TRUE(game->runToLibrary());
        game->run(0.5);
    }
    HostInput& input() { return game->app->loop().input(); }
    World& world() { return game->app->world(); }
    // One frame as the window runs it: the focus decides the keyboard first.
    void frame() {
        followTextFocus(input(), world());
        game->frame();
    }
    void key(const char* name) {
        for (bool down : {true, false}) input().callbacks.editKey(KeyEvent{name, down});
    }
    void back() { input().callbacks.back(); }
    // A click handed straight to the button, as a finger's would end.
    void click(Object* button) {
        ASSERT_TRUE(button);
        PointerEventData tap(world());
        tap.pointerPress = button->id();
        EventSystem::execute<PointerClickHandler>(
            EventSystem::handlerFor<PointerClickHandler>(button),
            [&](PointerClickHandler& h) { h.onPointerClick(tap); });
    }
    bool runUntil(const std::function<bool()>& done, double seconds = 30) {
        for (double t = 0; t <= seconds; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    Scratch scratch;
    std::unique_ptr<StartedGame> game;
};

TEST_F(WindowKeys, TheSearchFieldTakesTypedTextAndEditingKeys) {
    EXPECT_FALSE(input().textInput());
    GlobalFunc::OpenWnd<SearchSongWnd>();
    ASSERT_TRUE(runUntil([] { return SearchSongWnd::Exist(); }, 2));
    frame();
    InputField* field = SearchSongWnd::Instance()->Input();
    ASSERT_TRUE(field);
    // The window focuses its field on opening: the keyboard types now.
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(input().textInput());
    input().callbacks.text("moon LIz");
    key("Backspace");
    input().callbacks.text("t");
    key("Home");
    input().callbacks.text("\xc3\xa9");  // é, two bytes of UTF-8
    frame();
    EXPECT_EQ(field->text(), "\xc3\xa9moon LIt");
    ASSERT_TRUE(field->textComponent.get());
    EXPECT_EQ(field->textComponent->text, field->text());  // the box shows it
    // Enter lets the field go, and the keyboard with it.
    key("Return");
    frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input().textInput());
    // Focused again, then the window closes under it: the keyboard stops.
    world().service<EventSystem>().setSelected(&field->object());
    frame();
    EXPECT_TRUE(input().textInput());
    back();  // the search window's own back button
    ASSERT_TRUE(runUntil([] { return !SearchSongWnd::Instance()->Visible(); }, 2));
    frame();
    EXPECT_FALSE(input().textInput());
    EXPECT_TRUE(LevelWnd::Exist());
}

// A message box is never the active window: Escape must not reach through it
// to the back button of the window underneath, which no finger could tap.
TEST_F(WindowKeys, EscapeLeavesTheWindowUnderADialogAlone) {
    GlobalFunc::OpenWnd<SearchSongWnd>();
    ASSERT_TRUE(runUntil([] { return SearchSongWnd::Exist(); }, 2));
    game->run(0.5);
    MessageBoxWnd::Instance()->Show("MessageBox_Button_Confirm", MessageBoxWnd::Style::OK);
    game->run(0.5);
    ASSERT_TRUE(MessageBoxWnd::Exist());
    EXPECT_FALSE(pressBackKey(world()));
    game->run(0.5);
    EXPECT_TRUE(SearchSongWnd::Instance()->Visible());
    MessageBoxWnd::Instance()->Close();
    ASSERT_TRUE(runUntil([] { return !MessageBoxWnd::Exist(); }, 2));
    game->run(0.5);
    EXPECT_TRUE(pressBackKey(world()));
    ASSERT_TRUE(runUntil([] { return !SearchSongWnd::Instance()->Visible(); }, 2));
}

// The settings' "Turn visual effects off?" box: its shade holds the screen,
// so neither the currency bar's gem "+" nor the bottom menu's Shop, which
// stand on a canvas drawn above the dialogs, takes a finger while it is up.
TEST_F(WindowKeys, ADialogsShadeHoldsTheCurrencyBarAndTheMenu) {
    UIRoot* root = UIRoot::Instance();
    Object* gemPlus =
        FindControl(FindControl(root->ResourceBar()->SelfObject(), "GemRoot", false), "btnAdd");
    Object* shop = FindControl(root->MainMenu()->SelfObject(), "Shop", false);
    ASSERT_TRUE(gemPlus && shop);
    click(FindControl(root->MainMenu()->SelfObject(), "Settings", false));
    ASSERT_TRUE(runUntil([] { return SettingWnd::Exist() && SettingWnd::Instance()->Visible(); }));
    game->run(0.5);
    EXPECT_TRUE(touchReach(world(), *gemPlus).reaches);
    EXPECT_TRUE(touchReach(world(), *shop).reaches);

    click(SettingWnd::Instance()->Control("VisualEffectOn"));
    ASSERT_TRUE(runUntil([] { return MessageBoxWnd::Exist(); }, 2));
    game->run(0.5);
    for (Object* under : {gemPlus, shop}) {
        SCOPED_TRACE(under->name());
        const TouchReach reach = touchReach(world(), *under);
        EXPECT_FALSE(reach.reaches);
        // The box's own shade or the dim backdrop under it takes the touch.
        ASSERT_TRUE(reach.hit);
        Object* box = MessageBoxWnd::Instance()->WndObject();
        EXPECT_TRUE(reach.hit->isDescendantOf(*box) || reach.hit->name() == "BackgroundExtWnd")
            << reach.hit->name();
    }
    // ...and they draw below the shade, dimmed with the rest.
    Canvas* boxLayer = root->CanvasOf(ECanvasLayer::MessageBox);
    for (Object* common : {root->ResourceBar()->SelfObject(), root->MainMenu()->SelfObject()}) {
        Canvas* drawn = common->getComponentInParent<Canvas>();
        ASSERT_TRUE(drawn && boxLayer);
        EXPECT_EQ(drawn->effectiveSortingLayer(), boxLayer->effectiveSortingLayer());
        EXPECT_LT(drawn->effectiveSortingOrder(), boxLayer->effectiveSortingOrder());
    }

    click(MessageBoxWnd::Instance()->Control("BtnCancel"));
    ASSERT_TRUE(runUntil([] { return !MessageBoxWnd::Exist(); }, 2));
    game->run(0.5);
    EXPECT_TRUE(touchReach(world(), *gemPlus).reaches);
    EXPECT_TRUE(touchReach(world(), *shop).reaches);
    EXPECT_EQ(gemPlus->getComponentInParent<Canvas>()->effectiveSortingLayer(),
              root->CanvasOf(ECanvasLayer::Common)->effectiveSortingLayer());
    EXPECT_TRUE(SettingWnd::Instance()->Visible());
}

// The shop opened outside the main menu (over the results, say) shows the
// common back button: Escape taps it.
TEST_F(WindowKeys, EscapeTapsTheCommonBackButtonWhileItIsShown) {
    GlobalFunc::OpenWnd<ShopWnd>();
    ASSERT_TRUE(runUntil([] { return ShopWnd::Exist(); }, 2));
    game->run(0.5);
    Object* common = UIRoot::Instance()->CommonReturn()->SelfObject();
    ASSERT_TRUE(common);
    // As a tab of the main menu it has no back button, and Escape no target.
    EXPECT_FALSE(common->activeInHierarchy());
    EXPECT_FALSE(pressBackKey(world()));
    EXPECT_TRUE(ShopWnd::Exist());
    ShopWnd::Instance()->showMainMenu(false);
    game->run(0.5);
    ASSERT_TRUE(common->activeInHierarchy());
    back();
    ASSERT_TRUE(runUntil([] { return !ShopWnd::Exist(); }, 2));
}

TEST_F(WindowKeys, EscapeClosesThePreLevelAndPausesARunningLevel) {
    // The pre-level on top, its loading screen gone.
    auto preLevel = [] {
        auto active = WindowManager::ActiveWindow();
        return active && active == PlayGameWnd::Instance() &&
               !(LoadingWnd::Exist() && LoadingWnd::Instance()->Visible());
    };
    // A returning player: a first-time player's pre-level has no way back.
    MainScript::setNewUser(false);
    Util::QuickPlay(1001);
    ASSERT_TRUE(runUntil(preLevel));
    game->run(1);
    // The scene's guide covers the pre-level at first, and it is not the
    // active window: Escape does not reach through it to the back button.
    ASSERT_TRUE(GuideWnd::Exist() && GuideWnd::Instance()->Visible());
    EXPECT_FALSE(pressBackKey(world()));
    game->run(0.5);
    EXPECT_TRUE(PlayGameWnd::Exist());
    click(FindControl(GuideWnd::Instance()->WndObject(), "BtnOk", false));
    game->run(1);
    back();
    ASSERT_TRUE(runUntil([] { return !PlayGameWnd::Exist() && LevelWnd::Exist(); }));

    Util::QuickPlay(1001);
    ASSERT_TRUE(runUntil(preLevel));
    game->run(1);
    click(FindControl(PlayGameWnd::Instance()->WndObject(), "BtnPlay", false));
    ASSERT_TRUE(
        runUntil([] { return GameScene::Instance() && GameScene::Instance()->State().IsPlaying; }));
    game->run(1);
    EXPECT_FALSE(PauseWnd::Exist());
    back();
    ASSERT_TRUE(runUntil([] { return PauseWnd::Exist(); }, 2));
    game->run(1);
    // The pause window's back leaves the level: Escape leaves it alone.
    back();
    game->run(1);
    EXPECT_TRUE(PauseWnd::Exist());
    EXPECT_TRUE(GameScene::Instance());
}

}  // namespace
}  // namespace qv::game::test
