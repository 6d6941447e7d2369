// The settings page, the language list and widget, and the song-import
// notice on the package's templates in a whole game.

#include <gtest/gtest.h>

#include "data/languages_manager.h"
#include "data/ui_localization.h"
#include "flow/global_func.h"
#include "meta/rateus/rate_us_wnd.h"
#include "meta/settings/language_wnd.h"
#include "meta/settings/setting_wnd.h"
#include "meta/settings/ui_language_item.h"
#include "meta/settings/ui_quolm.h"
#include "platform/base/message_dispatcher.h"
#include "platform/canvas/rect_transform.h"
#include "songimport/clause_desc_wnd.h"
#include "songlist/entry_fixture.h"
#include "ui/dialogs/message_box_wnd.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

// A row's data is its key and its own-language name joined by "_". Split cuts at each "_" and
// keeps the first two parts, so a third part is dropped.
TEST(LanguageRows, DataSplitsAndNamesTakeTheirScriptsSize) {
    EXPECT_EQ(UILanguageItem::Split("German_Deutsch"),
              (std::pair<std::string, std::string>{"German", "Deutsch"}));
    // A name that itself holds "_" shows only the part before it.
    EXPECT_EQ(UILanguageItem::Split("Thai_ไทย_x").second, "ไทย");
    // The size is picked from the characters of the name itself, not from the current language, so
    // one list can mix all three sizes.
    EXPECT_EQ(UILanguageItem::NameSize("العربية"), 60);
    EXPECT_EQ(UILanguageItem::NameSize("日本語"), 46);
    EXPECT_EQ(UILanguageItem::NameSize("Deutsch"), 48);
}

// StepIndex looks up the current language in the list, adds the step and wraps: Thai is at 2, so
// +1 gives 0, and English is at 0, so -1 gives 2. A language that is not listed enters from the
// near end: forward starts at 0, back starts at the last, 2.
TEST(LanguageWidget, ArrowsWrapAtBothEnds) {
    const std::vector<std::string> list{"English", "Arabic", "Thai"};
    struct Case {
        const char* current;
        int step, index;
    };
    for (Case c : {Case{"Thai", +1, 0}, Case{"English", -1, 2}, Case{"Arabic", +1, 2},
                   Case{"Klingon", +1, 0}, Case{"Klingon", -1, 2}})
        EXPECT_EQ(UIQuolm::StepIndex(list, c.current, c.step), c.index) << c.current << c.step;
    // An empty list has no index to give; callers must check for -1 before they use the result.
    EXPECT_EQ(UIQuolm::StepIndex({}, "English", 1), -1);
}

class SettingPage : public EntryGame {
  protected:
    SettingPage() { UIRoot::Instance()->CreateCommonComponent(); }
    Object* control(const char* name) { return SettingWnd::Instance()->Control(name); }
    // Several rows have a child named "Switcher", so the lookup is limited to the row's own
    // subtree.
    Switcher* switcher(const char* row) {
        return SettingWnd::Instance()->Control("Switcher", control(row))->getComponent<Switcher>();
    }
    void open() {
        SettingWnd::Instance()->OpenWithOutSign();
        frame();
    }
    // The tap goes to the row, not to the switcher inside it.
    void press(const char* row) {
        tap(*control(row));
        frame();
    }
};

TEST_F(SettingPage, SwitchesShowTheSavedValuesAndATapFlipsAndStores) {
    DataManager::SetIsVisualEffect(-1);  // start-up has not decided yet: shows off
    // Saved as off, so that the tap below has to switch it on and raise the volume from there.
    DataManager::SetIsHitSoundOn(0);
    open();
    EXPECT_FALSE(switcher("VisualEffectOn")->IsOn());
    EXPECT_FALSE(switcher("HitSoundOn")->IsOn());
    EXPECT_TRUE(switcher("SoundOn")->IsOn());
    press("SoundOn");
    // One tap does two things: it stores the new value and sets the live volume, without waiting
    // for the page to close.
    EXPECT_EQ(DataManager::IsSoundOn(), 0);
    EXPECT_EQ(SoundManager::Instance().GetSound(), 0.0f);
    press("HitSoundOn");
    EXPECT_EQ(DataManager::IsHitSoundOn(), 1);
    // The tap also leaves a mark that this switch has been used, kept apart from its on or off
    // value.
    EXPECT_EQ(DataManager::HitSoundTouched(), 1);
    EXPECT_EQ(SoundManager::Instance().hitSoundVolume, 1.0f);
    // Music while no home music plays: stored, the volume stays.
    GlobalFunc::IsPlayBackMusic() = false;
    const float volume = SoundManager::Instance().GetMusic();
    press("MusicOn");
    EXPECT_EQ(DataManager::IsMusicOn(), 0);
    EXPECT_EQ(SoundManager::Instance().GetMusic(), volume);
    // Only a value above zero counts as on: the undecided -1 flips to 1, and an odd 3 flips to 0
    // instead of to another nonzero number.
    EXPECT_EQ(SettingWnd::Flipped(-1), 1);
    EXPECT_EQ(SettingWnd::Flipped(3), 0);
}

// The pending action sits in onclickOk while the prompt is open. A cancel has to empty it: if the
// first action survived, the second prompt's OK would flip twice, 1 to 0 and back to 1, and the
// setting would seem stuck.
TEST_F(SettingPage, TheVisualEffectPromptFlipsOnceAfterACancel) {
    DataManager::SetIsVisualEffect(1);
    open();
    SettingWnd& page = *SettingWnd::Instance();
    press("VisualEffectOn");
    EXPECT_EQ(DataManager::IsVisualEffect(), 1);  // a tap only asks
    ASSERT_TRUE(MessageBoxWnd::Exist());
    tap(*MessageBoxWnd::Instance()->Control("BtnCancel"));
    // frames takes seconds, so this gives the closing box a whole second, where frame() gives one
    // step.
    frames(1);
    EXPECT_EQ(DataManager::IsVisualEffect(), 1);
    EXPECT_FALSE(page.onclickOk);
    press("VisualEffectOn");
    ASSERT_TRUE(page.onclickOk);
    tap(*MessageBoxWnd::Instance()->Control("BtnSure"));
    frames(1);
    EXPECT_EQ(DataManager::IsVisualEffect(), 0);
    // The two names are summed, so the check holds whichever of them is logged; a total of 2 would
    // mean that the confirmation was handled twice.
    EXPECT_EQ(events("btn_poptip_visualeffect_colse_1") + events("btn_poptip_visualeffect_open_1"),
              1u);
    EXPECT_EQ(events("btn_poptip_visualeffect_colse_0"), 1u);
    EXPECT_FALSE(page.onclickOk);
}

TEST_F(SettingPage, ATabletHidesTheVibrationRowAndKeepsItsValue) {
    DataManager::SetisPad(true);
    // Saved as on before the page opens, so that a page which wrote a hidden row back as off would
    // be caught.
    DataManager::SetIsVibrate(1);
    open();
    EXPECT_FALSE(control("Vibrate")->activeSelf());
    EXPECT_EQ(DataManager::IsVibrate(), 1);
}

TEST_F(SettingPage, TheVersionLineFollowsTheLanguage) {
    open();
    const auto version = [this] {
        return dialog::textValue(dialog::textOf(control("CurrentVersion")));
    };
    EXPECT_EQ(version(), "Version 0.1.0");
    // SetLanguage stores the choice and InitLanguage loads it, in that order. The page stays open
    // throughout, so its label has to be rewritten in place.
    DataManager::SetLanguage("Russian");
    LanguagesManager::Instance().InitLanguage();
    frame();
    EXPECT_EQ(version(), "Версия 0.1.0");
}

TEST_F(SettingPage, TheLanguageListChoosesAndReloadsAtOnce) {
    DataManager::SetLanguage("English");
    LanguagesManager::Instance().InitLanguage();
    GlobalFunc::OpenWnd<LanguageWnd>();
    frame();
    const auto& rows = LanguageWnd::Instance()->Rows();
    ASSERT_EQ(rows.size(), LanguagesManager::Instance().SupportedList().size());
    EXPECT_TRUE(rows.front()->IsOn());  // English, the current one
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->IsOn());
    // Turning the current row off chooses it again: same language, closed.
    rows.front()->Flip();
    // No frame runs between the flip and this check: the window is gone by the time Flip returns.
    EXPECT_FALSE(LanguageWnd::Exist());
    EXPECT_EQ(DataManager::Language(), "English");
    GlobalFunc::OpenWnd<LanguageWnd>();
    frame();
    // The rows are fetched again because the reference above belongs to the window that has
    // closed.
    LanguageWnd::Instance()->Rows()[1]->Flip();
    EXPECT_EQ(DataManager::Language(), "Arabic");
    EXPECT_EQ(LanguagesManager::Instance().loadedLanguage(), "Arabic");
    EXPECT_FALSE(LanguageWnd::Exist());
}

// Each round closes the notice by a different path, first its button and then Close() from
// outside, and both must unsubscribe. A listener left behind would still be called at the next
// language change, after its window had gone.
TEST_F(SettingPage, TheNoticeFollowsTheLanguageAndDropsItsListenerAtEveryClose) {
    MessageDispatcher& bus = messages;
    // Other parts of the game may listen too, so the count is compared with this starting value,
    // not with zero.
    const std::size_t before = bus.listenerCount("LanguagleChangeUI");
    int continued = 0;
    for (int round = 0; round < 2; ++round) {
        GlobalFunc::OpenWnd<ClauseDescWnd>();
        frame();
        ClauseDescWnd& notice = *ClauseDescWnd::Instance();
        const auto label = [&] {
            return dialog::textValue(dialog::textOf(notice.Control("GetText")));
        };
        EXPECT_EQ(label(), UILocalization::Name("OK"));
        if (round == 0) {
            // Setting an action also changes the button's label, from OK to GO!, since the tap now
            // leads on to something.
            notice.SetCloseAction([&] { ++continued; });
            EXPECT_EQ(label(), UILocalization::Name("GO!"));
            tap(*notice.Control("BtnCollect"));
        } else {
            DataManager::SetLanguage("French");
            LanguagesManager::Instance().InitLanguage();
            frame();
            EXPECT_EQ(dialog::textValue(dialog::textOf(notice.Control("descText1"))),
                      ClauseDescWnd::NoticeText());
            notice.Close();  // closed from outside, not by its buttons
        }
        frame();
        EXPECT_FALSE(ClauseDescWnd::Exist());
        EXPECT_EQ(bus.listenerCount("LanguagleChangeUI"), before);
    }
    // Still 1 after two rounds: the action belonged to the first notice and did not carry over to
    // the second.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ClauseDescWnd::NoticeText().find("\n\n"), std::string::npos);
}

TEST_F(SettingPage, TheRatingCardStacksItsPartsWithNoGapWhereTheConfirmButtonWaits) {
    GlobalFunc::OpenWnd<RateUsWnd>();
    frame();
    RateUsWnd& rate = *RateUsWnd::Instance();
    auto top = [&](const char* name) {
        // Corners run from bottom left (0) to top left (1), with y pointing up, so a gap is the
        // upper part's bottom minus the lower part's top.
        return RectTransform::of(*rate.Control(name)).worldCorners()[1].y;
    };
    auto bottom = [&](const char* name) {
        return RectTransform::of(*rate.Control(name)).worldCorners()[0].y;
    };
    // The space between the text and the stars is the card's one spacing.
    const float spacing = bottom("Content") - top("Stars");
    ASSERT_GT(spacing, 0);
    // Measured while the confirm button is hidden, to compare with the taller card later.
    const float margin = bottom("BtnCancel") - bottom("Panel");
    ASSERT_FALSE(rate.Control("BtnSure")->activeSelf());
    // The hidden button must take no room. If its place were kept, this gap would be the button's
    // height plus two spacings.
    EXPECT_NEAR(bottom("Stars") - top("BtnCancel"), spacing, 0.5f) << "a gap under the stars";

    // Choosing a star brings up the confirm button, which goes between the stars and the cancel
    // button with one spacing on either side.
    tap(*rate.Control("star_2"));
    frame();
    ASSERT_TRUE(rate.Control("BtnSure")->activeSelf());
    EXPECT_NEAR(bottom("Stars") - top("BtnSure"), spacing, 0.5f);
    EXPECT_NEAR(bottom("BtnSure") - top("BtnCancel"), spacing, 0.5f);
    EXPECT_NEAR(bottom("BtnCancel") - bottom("Panel"), margin, 0.5f) << "the card grows with it";
    rate.Close();
}

}  // namespace
}  // namespace qv::game::test
