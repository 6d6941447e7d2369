// The level test panel: its saved record, the sliders' speeds and the song
// choice; and the clock readout's number format.

#include <gtest/gtest.h>

#include "../../ui/widgets_fixture.h"
#include "data/constant_data.h"
#include "level/debug/music_support.h"
#include "level/debug/register_debug_components.h"
#include "level/debug/start_panel.h"
#include "platform/canvas/toggle.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game::test {
namespace {

// save() puts a record where the panel looks for it and open() builds the panel, so a test that
// wants a record must save before it opens.
class StartPanelTest : public WidgetsGame {
  protected:
    StartPanelTest() { registerDebugComponents(); }
    void save(PlayerStartData data) {
        FileUtil::WriteToFileSerializable(ConstantData::dataDirPath(),
                                          StartPanel::playerDataFileName, data);
    }
    StartPanel& open() {
        auto made = templates->instantiate("level/debug/start_panel", world);
        EXPECT_TRUE(made.ok()) << (made.ok() ? "" : made.error().text());
        frame();
        // The panel is kept by id, so a test can still ask the world whether it exists after it
        // has been destroyed.
        root = (*made)->id();
        return *(*made)->getComponent<StartPanel>();
    }
    std::string label(const StartPanel& panel, bool player) {
        return dialog::textValue(player ? panel.playerSpeedTxt.get() : panel.groundSpeedTxt.get());
    }
    // Songs are counted from 0, in the order of the children under Card/Songs.
    bool songOn(int k) {
        Object* songs = world.get(root)->find("Card/Songs");
        return songs->children()[k]->getComponent<Toggle>()->isOn();
    }
    ObjectId root;
};

TEST_F(StartPanelTest, WithoutARecordTheDefaultsShow) {
    StartPanel& panel = open();
    // The slider holds the speed as a share of 120: 25 / 120 is about 0.208, while the label shows
    // the speed itself.
    EXPECT_FLOAT_EQ(panel.slider->value(), 25.0f / 120);
    EXPECT_FLOAT_EQ(panel.groundSpeedSlider->value(), 10.0f / 120);
    EXPECT_EQ(label(panel, true), "Player Speed:25");
    EXPECT_EQ(label(panel, false), "Ground Speed:10");
    EXPECT_TRUE(songOn(0));
    EXPECT_EQ(panel.currentName, "first_light");
}

TEST_F(StartPanelTest, TheSavedSongIsChosenAndAnUnknownOneGivesTheFirst) {
    struct Case {
        int saved, chosen;
    };
    // Index 2 is kept; 3 and -1 lie outside the songs on either side, and both fall back to 0.
    for (Case c : {Case{2, 2}, Case{3, 0}, Case{-1, 0}}) {
        save({40, 12, c.saved});
        StartPanel& panel = open();
        EXPECT_TRUE(songOn(c.chosen)) << c.saved;
        // The fallback must reach the panel's data as well as the toggle, since the two are
        // separate state.
        EXPECT_EQ(panel.pData.defaultMusicIndex, c.chosen) << c.saved;
        // Removed at once, so the next round opens its panel without this one still in the world.
        world.destroyImmediate(*world.get(root));
    }
}

TEST_F(StartPanelTest, ASceneButtonSavesTheSpeedsAndTheSongThenTheSetPanelGoes) {
    StartPanel& panel = open();
    // Half of 120 gives the 60 that the label shows and the record must hold.
    panel.slider->setValue(0.5f);
    EXPECT_EQ(label(panel, true), "Player Speed:60");
    world.get(root)->find("Card/Songs/Song1")->getComponent<Toggle>()->setIsOn(true);
    panel.LoadScene(1);
    frame();
    EXPECT_FALSE(world.get(root));
    const auto saved = FileUtil::ReadFileSerializable<PlayerStartData>(
        ConstantData::dataDirPath(), StartPanel::playerDataFileName);
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->playerSpeedValue, 60);
    // The ground slider was never moved, so its default of 10 is what gets saved.
    EXPECT_FLOAT_EQ(saved->groundSpeedValue, 10);
    EXPECT_EQ(saved->defaultMusicIndex, 1);
}

TEST_F(StartPanelTest, ADamagedRecordGivesTheDefaults) {
    // The text is written directly, not through save(), because the serializer would produce a
    // well-formed record.
    writeFileAtomic(std::filesystem::path(ConstantData::dataDirPath()) / "playerData.txt", "{oops");
    StartPanel& panel = open();
    EXPECT_FLOAT_EQ(panel.pData.playerSpeedValue, 25);
    EXPECT_EQ(label(panel, false), "Ground Speed:10");
}

// The last digit is rounded, so 12.3456 gives 12.35, and no zeros are added to fill four digits:
// 0.5 stays 0.5.
TEST(MusicSupport, ReadsFourSignificantDigits) {
    EXPECT_EQ(musicSupport::Format(12.3456), "12.35");
    EXPECT_EQ(musicSupport::Format(0.5), "0.5");
    EXPECT_EQ(musicSupport::Format(1), "1");
}

}  // namespace
}  // namespace qv::game::test
