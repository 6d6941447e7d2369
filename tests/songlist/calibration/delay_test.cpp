// The calibration's arithmetic: the delay text, the cut to hundredths and
// the saved milliseconds, then the window on the package's template: the
// opening delay, step buttons, taps on and off the buttons, and saving.

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "entry_fixture.h"
#include "songlist/calibration/adjust_delay_wnd.h"
#include "songlist/calibration/delay_rounding.h"
#include "songlist/calibration/register_calibration_components.h"

namespace qv::game::test {
namespace {

using namespace calibration;

TEST(DelayText, SignTwoDecimalsAndEveryWholeDigit) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {-0.15, "-0.15s"},  {0, "+0.00s"},        {0.1, "+0.10s"},
        {1.5, "+1.50s"},    {-9.99, "-9.99s"},    {10.07, "+10.07s"},
        {-12.5, "-12.50s"}, {123.45, "+123.45s"}, {-0.0, "+0.00s"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDelay(c.seconds), c.text) << c.seconds;
}

TEST(DelayText, CutsTowardZeroAfterTheNudge) {
    struct Case {
        double d, cut;
    } cases[] = {
        {0.15, 0.15},   {-0.15, -0.15}, {-0.155, -0.15}, {0.159, 0.16},
        {0.1549, 0.15}, {0, 0},         {10.07, 10.07},  {-10.0699, -10.07},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CutToHundredths(c.d), c.cut, 1e-9) << c.d;
        EXPECT_NEAR(CutToHundredths(static_cast<float>(c.d)), static_cast<float>(c.cut), 1e-5f)
            << c.d;
    }
}

TEST(DelayText, SavedMillisecondsKeepTheShownDelay) {
    // Floats hold few of these exactly; truncating f * 1000 would lose a
    // millisecond on 10.07 (10069.9996) and on -1.13.
    struct Case {
        float seconds;
        int ms;
    } cases[] = {{-0.15f, -150},  {0.0f, 0},    {10.07f, 10070},
                 {-1.13f, -1130}, {0.29f, 290}, {-25.01f, -25010}};
    for (const Case& c : cases) EXPECT_EQ(DelayToMilliseconds(c.seconds), c.ms) << c.seconds;
    EXPECT_EQ(DelayToMilliseconds(1e12f), std::numeric_limits<int>::max());
}

class Calibration : public EntryGame {
  protected:
    Calibration() { registerCalibrationComponents(); }
    // The window with a silent 4 s clip in place of the built click track
    // (this game reads the content sources, which hold only its recipe).
    std::shared_ptr<AdjustDelayWnd> open() {
        GlobalFunc::OpenWnd<AdjustDelayWnd>();
        auto w = AdjustDelayWnd::Instance();
        panel = w->Control("pfb_NewMusicAdjustmentPanel")->getComponent<NewMusicAdjustmentPanel>();
        panel->SetClip(AudioClip::fromSamples("calibration_click", 8000, 1,
                                              std::vector<float>(4 * 8000, 0.0f)));
        frame();
        return w;
    }
    std::string delay(AdjustDelayWnd& w) { return textOf(w.Control("DelayValue")); }
    NewMusicAdjustmentPanel* panel = nullptr;
    float markY(AdjustDelayWnd& w) {
        return RectTransform::of(*w.Control("TapMark")).anchoredPosition().y;
    }
};

TEST_F(Calibration, OpensOnTheSavedDelayAndSavesOnlyThroughSave) {
    for (int saved : {-150, -155, 0, 10070}) {
        DataManager::SetMusicDelayTime(saved);
        auto w = open();
        // -155 shows cut to hundredths toward zero, and that is what saves.
        const std::string shown = saved == -155 ? "-0.15s" : FormatDelay(saved / 1000.0);
        EXPECT_EQ(delay(*w), shown) << saved;
        tap(*w->Control("BtnClose"));
        frame();
        EXPECT_FALSE(AdjustDelayWnd::Exist());
        EXPECT_EQ(DataManager::MusicDelayTime(), saved == -155 ? -150 : saved) << saved;
    }
    EXPECT_EQ(events("btn_setting_adjustment_ok"), 4u);
}

TEST_F(Calibration, StepButtonsMoveTheDelayAndTheTicks) {
    DataManager::SetMusicDelayTime(-150);
    auto w = open();
    Object* ticks = w->Control("Content");
    const float before = RectTransform::of(*ticks).anchoredPosition().y;
    for (const char* b : {"StepUp10", "StepUp1", "StepUp1"}) tap(*w->Control(b));
    EXPECT_EQ(delay(*w), "-0.03s");
    // 0.12 s of the 4 s clip on the 880-unit track: the ticks move up.
    EXPECT_NEAR(RectTransform::of(*ticks).anchoredPosition().y - before, 0.12f / 4 * 880, 0.05f);
    for (int i = 0; i < 12; ++i) tap(*w->Control("StepDown10"));
    EXPECT_EQ(delay(*w), "-1.23s");
    // Closing another way keeps the saved value.
    w->Close();
    frame();
    EXPECT_EQ(DataManager::MusicDelayTime(), -150);
}

TEST_F(Calibration, TapsOffTheButtonsMarkTheClipTime) {
    auto w = open();
    EXPECT_EQ(panel->viewportSize.y, 880);
    const float unmarked = markY(*w);
    tap(*w->Control("StepUp1"));
    EXPECT_EQ(markY(*w), unmarked) << "a step button is no tap on the track";
    // The press on the track clears the button's selection and marks.
    frames(1.5);
    tap(*w->Control("Track"));
    EXPECT_LT(markY(*w), 0.0f);
    EXPECT_GT(markY(*w), -880.0f);
}

TEST_F(Calibration, TheSaveLabelIsSmallerInRussian) {
    EXPECT_EQ(AdjustDelayWnd::CloseLabelSize("English"), 56);
    EXPECT_EQ(AdjustDelayWnd::CloseLabelSize("Russian"), 40);
    preferences->setString("Language", "Russian");
    auto w = open();
    Text* label = w->Control("TextClose")->getComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->style.size, 40);
}

}  // namespace
}  // namespace qv::game::test
