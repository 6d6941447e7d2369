// The results screen's song list: the first 30 songs of the table as cards,
// whatever was just played, and a holder without its parts does nothing.

#include <gtest/gtest.h>

#include "core/messages.h"
#include "data/song_data_manager.h"
#include "entry_fixture.h"
#include "songlist/card/register_card_components.h"
#include "songlist/library/ui_song_list.h"
#include "songlist/resultlist/result_music_list_wnd.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/ui_root.h"

namespace qv::game::test {
namespace {

class ResultList : public EntryGame {
  protected:
    ResultList() { registerCardComponents(); }

    // Builds the window by hand under the sub-window layer. Content is linked by object id before
    // the frame runs, so the component has it from its first frame; without it the list has
    // nowhere to go.
    ResultMusicListWnd& holder(bool withContent) {
        Object* layer = UIRoot::Instance()->SafeLayer(ECanvasLayer::SubWindow);
        Object& o = world.create("ResultList", layer);
        auto& list = o.addComponent<ResultMusicListWnd>();
        if (withContent) {
            Object& content = world.create("Content", &o);
            list.Content = content.id();
        }
        frame();
        return list;
    }
};

TEST_F(ResultList, ShowsTheFirstThirtySongsOfTheTableAndRedrawsOnRequest) {
    ResultMusicListWnd& list = holder(true);
    EXPECT_EQ(ResultMusicListWnd::Instance(), &list);
    list.Show();
    ASSERT_NE(list.List(), nullptr);
    // Comes from the same table the window reads, so the test compares order and length without
    // fixing song ids.
    const auto expected = SongDataManager::Instance().GetUnlockByAD();
    ASSERT_EQ(list.List()->Songs().size(), expected.size());
    EXPECT_LE(expected.size(), 30u);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(list.List()->Songs()[i].SongId, expected[i]->SongId);
    EXPECT_EQ(logged("歌曲列表的长度>>" + std::to_string(expected.size())), 1u);

    list.Show();  // a second opening refills the same list
    // The count takes log lines that contain the text, so leaving off the length matches the line
    // of each Show().
    EXPECT_EQ(logged("歌曲列表的长度>>"), 2u);
}

TEST_F(ResultList, WithoutItsHolderOrComponentNothingHappensButALine) {
    ResultMusicListWnd& list = holder(false);
    list.Show();
    // Show() must return without building a list when Content was never set.
    EXPECT_EQ(list.List(), nullptr);
    EXPECT_EQ(logged("the list holder 'Content' is missing"), 1u);
    // Leaves the reference list dangling, so nothing below may use it; Instance() must give null,
    // not the destroyed component.
    world.destroyImmediate(list.object());
    frame();
    EXPECT_EQ(ResultMusicListWnd::Instance(), nullptr);
    EXPECT_EQ(logged("no results screen holds a song list"), 1u);
}

}  // namespace
}  // namespace qv::game::test
