// The import's state belongs to the game that set it: a second game made in
// the same process after the first one ended starts without the first one's
// entry, controller, console mode, video fetch or video downloader.

#include <gtest/gtest.h>

#include "core/game_fixture.h"
#include "platform/net/http_client.h"
#include "platform/scene/lifetime.h"
#include "songimport/song_import.h"
#include "songimport/ui_song_diy.h"
#include "songimport/video/download_install.h"
#include "songimport/video/ui_youtube_item.h"

namespace qv::game::test {
namespace {

TEST(ImportState, ASecondGameStartsClean) {
    HttpClient http;
    {
        Game first;
        Object& holder = first.world.create("SongImportBehaviour");
        SongImport::Instance() = Ref<SongImport>(&holder.addComponent<SongImport>());
        UISongDIY::isConsoleMode() = true;
        InstallVideoDownload(first.world, http, "", "/data");
        ASSERT_TRUE(SongImport::Instance());
        ASSERT_TRUE(UIYoutubeItem::Fetcher());
    }
    Game second;
    EXPECT_EQ(SongImport::Instance(), Ref<SongImport>());
    EXPECT_EQ(SongImport::controll(), Ref<BasicController>());
    EXPECT_FALSE(UISongDIY::isConsoleMode());
    EXPECT_FALSE(UIYoutubeItem::Fetcher());
    // Nothing installed in this game: no fetch starts (the first game's
    // downloader, polling the first world, is gone with it).
    Lifetime owner;
    EXPECT_FALSE(FetchLevelVideo("dQw4w9WgXcQ", owner, [](bool) {}));
}

}  // namespace
}  // namespace qv::game::test
