// The device import's permission notice and the picker's hand-over of one
// song, on the package's templates in a whole game.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "core/game_context.h"
#include "data/data_manager.h"
#include "flow/global_func.h"
#include "platform/base/settings.h"
#include "platform/canvas/rect_transform.h"
#include "songimport/cau_wnd.h"
#include "songimport/mono_diy_item.h"
#include "songimport/register_songimport_components.h"
#include "songimport/select_song_wnd.h"
#include "songimport/song_import.h"
#include "songlist/entry_fixture.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game::test {
namespace {

// Every test starts with one song in a music folder under the game's own data directory, and the
// music_dir override points the import there. The file holds plain text, not sound, so what these
// tests expect of the listing rests on the file's name and not on decoding it.
struct DeviceImportWindows : EntryGame {
    DeviceImportWindows() {
        registerSongImportComponents();
        const auto music = dataDir / "music";
        std::filesystem::create_directories(music);
        std::ofstream(music / "Night Drive.ogg") << "not really sound";
        const std::string dir = "music_dir=" + music.string();
        GameContext::current().settings().applyOverrides(std::span(&dir, 1));
    }
};

// With no free import used, BtnCollect closes the notice and leads to the song window. With one
// used, the same button just closes the notice, and closeBtn never starts a scan even while the
// free import is left.
TEST_F(DeviceImportWindows, TheNoticeAsksAgainOnlyWhileTheFreeImportIsUnused) {
    struct Case {
        int freeUsed;
        const char* button;
        bool scans;
    };
    for (const Case c :
         {Case{0, "BtnCollect", true}, Case{1, "BtnCollect", false}, Case{0, "closeBtn", false}}) {
        SCOPED_TRACE(std::string(c.button) + " free used " + std::to_string(c.freeUsed));
        DataManager::SetHasFreeTryDIY(c.freeUsed);
        GlobalFunc::OpenWnd<CauWnd>();
        frame();
        ASSERT_TRUE(CauWnd::Exist());
        Object* button = CauWnd::Instance()->Control(c.button);
        ASSERT_NE(button, nullptr);
        tap(*button);
        frame();
        EXPECT_FALSE(CauWnd::Exist());
        // The folder is listed off the frame thread: the window follows it.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::seconds(c.scans ? 10 : 0);
        // For a case that must not scan, the deadline has passed already, so the loop body is
        // skipped and the check below looks once, after the single frame that followed the tap. A
        // scanning case leaves the loop as soon as the window exists.
        while (!SelectSongWnd::Exist() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        EXPECT_EQ(SelectSongWnd::Exist(), c.scans);
        if (c.scans) {
            EXPECT_EQ(SelectSongWnd::Instance()->songs().count("Night Drive"), 1u);
            // The window has to be gone before the next case, which expects SelectSongWnd not to
            // exist.
            SelectSongWnd::Instance()->Close();
            frame();
        }
    }
}

TEST_F(DeviceImportWindows, APickedSongOpensTheImportWindowWithItChosen) {
    SongImport::Import();
    ASSERT_TRUE(SongImport::Instance().get());
    SongImport::Initialize();  // a second call finds the same holder
    Object* holder = world.findByName("SongImportBehaviour");
    ASSERT_NE(holder, nullptr);
    // The holder's component is still the registered instance, so the second Initialize() replaced
    // nothing.
    EXPECT_EQ(holder->getComponent<SongImport>(), SongImport::Instance().get());

    const std::string path = "/home/player/Music/My Song.mp3";
    // The picker's callback is called directly with a path that the test never creates, so the
    // name shown must come from the path's text.
    SongImport::Instance()->onSongExportFinish(path);
    frame();
    ASSERT_TRUE(SelectSongWnd::Exist());
    SelectSongWnd& window = *SelectSongWnd::Instance();
    EXPECT_EQ(window.mPath, path);
    // A picked song fills the window's own itemInfo row; rows() stays empty because no folder was
    // listed.
    EXPECT_TRUE(window.rows().empty());
    Object* row = window.Control("itemInfo");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->activeInHierarchy());
    const MonoDIYItem* item = row->getComponent<MonoDIYItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->songName(), "My Song");
    EXPECT_TRUE(item->isSelect());
    EXPECT_EQ(dialog::textValue(dialog::textOf(window.Control("Name", row))), "My Song");

    // The list is as tall as its one row and its padding, and the scene and
    // speed choices follow right under it: the row's foot, the list's foot
    // and the scene label stand within a row's gap of each other.
    RectTransform& list = RectTransform::of(*window.Control("ScrollView"));
    RectTransform& rowRect = RectTransform::of(*row);
    list.resolve();
    rowRect.resolve();
    // A row 200 high needs a list between 231 and 233 high.
    EXPECT_NEAR(list.size().y, rowRect.size().y + 32, 1);
    // Corner 0 is a bottom corner and corner 1 a top one, with y growing upwards. A list foot at
    // 500 and a label top at 460 pass with a gap of 40; a label top at 420 fails, as the gap must
    // stay under 80.
    const float listFoot = list.worldCorners()[0].y;
    const float labelTop = RectTransform::of(*window.Control("SceneLabel")).worldCorners()[1].y;
    EXPECT_GT(listFoot, labelTop);
    EXPECT_LT(listFoot - labelTop, 80);
}

TEST_F(DeviceImportWindows, AListLongerThanFourRowsShowsHalfOfTheNext) {
    // Four rows fit whole; the fifth shows its top half at the list's foot,
    // so the list reads as one that scrolls. Fewer rows fit exactly.
    struct Case {
        int songs;
        bool peeks;
    };
    for (const Case c : {Case{4, false}, Case{6, true}}) {
        SCOPED_TRACE(std::to_string(c.songs) + " songs");
        const auto music = dataDir / "music";
        // Clears the fixture's song and the previous case's files; otherwise the row count would
        // not equal c.songs.
        std::filesystem::remove_all(music);
        std::filesystem::create_directories(music);
        for (int i = 0; i < c.songs; ++i) {
            std::ofstream(music / ("Song " + std::to_string(i) + ".ogg")) << "not really sound";
        }
        // The scan behind BtnCollect needs the free import unused, as the first test shows.
        DataManager::SetHasFreeTryDIY(0);
        GlobalFunc::OpenWnd<CauWnd>();
        frame();
        tap(*CauWnd::Instance()->Control("BtnCollect"));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The window may exist before its rows are complete, so the wait covers both. The Exist()
        // check comes first because Instance() is dereferenced right after it.
        while ((!SelectSongWnd::Exist() ||
                SelectSongWnd::Instance()->rows().size() < static_cast<std::size_t>(c.songs)) &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        ASSERT_TRUE(SelectSongWnd::Exist());
        SelectSongWnd& window = *SelectSongWnd::Instance();
        const auto rows = window.rows();
        // Must stop the test on a mismatch, since rows 3 and 4 are indexed below. Row 4 is touched
        // only in the case with six songs.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.songs));
        frame();
        RectTransform& viewport = RectTransform::of(*window.Control("Viewport"));
        viewport.resolve();
        const float foot = viewport.worldCorners()[0].y;
        const auto rowRect = [&](std::size_t i) -> RectTransform& {
            RectTransform& r = RectTransform::of(*rows[i]);
            r.resolve();
            return r;
        };
        // The fourth row ends inside the list.
        EXPECT_GE(rowRect(3).worldCorners()[0].y, foot - 1);
        if (c.peeks) {
            const float top = rowRect(4).worldCorners()[1].y,
                        bottom = rowRect(4).worldCorners()[0].y;
            // With a row 200 high, the fifth row's top must stand 96 to 104 above the viewport's
            // foot.
            EXPECT_NEAR(top - foot, (top - bottom) / 2, 4);
        } else {
            EXPECT_NEAR(rowRect(3).worldCorners()[0].y, foot, 4);
        }
        window.Close();
        frame();
    }
}

}  // namespace
}  // namespace qv::game::test
