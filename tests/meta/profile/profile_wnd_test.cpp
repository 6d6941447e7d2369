// The profile window: its bars, the new player's name, and counting totals
// and maxima that were never counted.

#include <gtest/gtest.h>

#include "data/song_data_manager.h"
#include "meta/profile/profile_wnd.h"
#include "platform/base/random.h"
#include "songlist/entry_fixture.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

TEST(ProfileBars, CountsStopAtTheirMaximum) {
    struct Case {
        int count, max;
        const char* label;
        float width;  // of a 112 px track (100 px of fill)
    };
    for (Case c : {Case{3, 12, "(3/12)", 25}, Case{40, 12, "(12/12)", 100}, Case{0, 0, "(0/0)", 0},
                   Case{5, 0, "(0/0)", 0}, Case{-2, 9, "(-2/9)", 0}}) {
        const ProfileWnd::Bar bar = ProfileWnd::BarOf(c.count, c.max, 112);
        EXPECT_EQ(bar.label, c.label);
        EXPECT_FLOAT_EQ(bar.width, c.width) << c.label;
    }
}

TEST(ProfileName, SixDigitsWithoutANine) {
    Random random(3);
    for (int i = 0; i < 200; ++i) {
        const std::string id = std::to_string(ProfileWnd::GetRandomID(random));
        EXPECT_LE(id.size(), 6u);
        EXPECT_EQ(id.find('9'), std::string::npos) << id;
    }
}

class Profile : public EntryGame {
  protected:
    Profile() { UIRoot::Instance()->CreateCommonComponent(); }
    std::string text(const char* name) {
        return dialog::textValue(dialog::textOf(ProfileWnd::Instance()->Control(name)));
    }
    void open() {
        GlobalFunc::OpenWnd<ProfileWnd>();
        frame();
    }
    int songs() { return static_cast<int>(SongDataManager::Instance().GetAllItem().size()); }
};

TEST_F(Profile, ANewPlayerGetsANameAndTheMaximaOnce) {
    account().SetName("");  // the package's account names no one
    open();
    EXPECT_GT(text("nameText").size(), 2u);
    ProfileWnd::Instance()->Close();
    frame();
    account().SetName("You");
    account().StarMax = account().CrownMax = account().CupMax = 0;
    account().SetTotalStar(0);
    open();
    const std::string name = text("nameText");
    EXPECT_NE(name, "  You");
    EXPECT_EQ(text("star_descText"), "(0/" + std::to_string(3 * songs()) + ")");
    EXPECT_EQ(text("music_descText"),
              "(" + std::to_string(songs()) + "/" + std::to_string(songs()) + ")");
    ProfileWnd::Instance()->Close();
    frame();
    open();
    EXPECT_EQ(text("nameText"), name);  // the name stays
}

TEST_F(Profile, MaximaNeverCountedAreCountedAndTheTotalsKept) {
    // Totals above zero were saved, but this run never counted the maxima:
    // the bars show the real maxima, not "(0/0)", and the totals stay.
    account().SetTotalStar(5);
    account().SetTotalCrown(2);
    account().StarMax = account().CrownMax = account().CupMax = 0;
    open();
    EXPECT_EQ(text("star_descText"), "(5/" + std::to_string(3 * songs()) + ")");
    EXPECT_EQ(account().TotalStar(), 5);
    EXPECT_EQ(account().TotalCrown(), 2);
    EXPECT_NE(text("crown_descText"), "(0/0)");
    const auto [entries, weapons] = ProfileWnd::EquipmentCount();
    EXPECT_EQ(text("equipment_descText"),
              "(" + std::to_string(weapons) + "/" + std::to_string(entries) + ")");
}

}  // namespace
}  // namespace qv::game::test
