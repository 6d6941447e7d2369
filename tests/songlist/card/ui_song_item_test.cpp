// The song card: what it shows for a song, what a pooled card gets back, the
// body tap by lock type, the favourite, the way into a level, and the preview
// rules (one load at a time, a cancelled load's late answer, the loop).

#include <gtest/gtest.h>

#include "core/messages.h"
#include "entry_fixture.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "songlist/card/register_card_components.h"
#include "songlist/card/ui_song_item.h"
#include "songlist/card/ui_song_item_variants.h"
#include "songlist/preview/try_play_song.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/sound_manager.h"

namespace qv::game {

// Reaches the card's load answer and the player's step without a decoder.
struct UISongItemAccess {
    static unsigned ticket(const UISongItem& c) { return c.mLoadTicket; }
    // A play tap whose audio answers later (the test package has no songs).
    static void tapPlay(UISongItem& c) {
        c.EnableLoadSong(!c.mLoadingSong);
        if (c.mLoadingSong) ++c.mLoadTicket;
    }
    static void answer(UISongItem& c, unsigned ticket, int index) {
        c.onPreviewLoaded(ticket, index, false);
    }
};
struct TryPlaySongAccess {
    static void advance(TryPlaySong& p, float dt) { p.advance(dt); }
};

namespace test {
namespace {

class SongCard : public EntryGame {
  protected:
    SongCard() { registerCardComponents(); }

    UISongItem& card() {
        UISongItem* made = UISongItem::Create(nullptr);
        EXPECT_NE(made, nullptr);
        return *made;
    }
    SongData row(int id, LOCKTYPE lock = LOCKTYPE::DIAMOND) {
        SongData s;
        s.SongId = id;
        s.Name = "Song " + std::to_string(id);
        s.Author = "Quorvel Sound";
        s.Cover = "cover_1001";
        s.File = "first_light";
        s.Reward = 30;
        s.CoverIndex = 1;
        s.UnlockType = static_cast<int>(lock);
        return s;
    }
    static std::string text(UISongItem& c, std::string_view name) {
        return textOf(c.Control(name));
    }
    static bool on(UISongItem& c, std::string_view name) { return shown(c.Control(name)); }
    // A variant on the card template's object.
    template <class T>
    UISongItem& variant() {
        return card().object().addComponent<T>();
    }
};

TEST_F(SongCard, ShowsNameCutByCharactersGemsCappedIndexBadgeAndBestScore) {
    UISongItem& c = card();
    SongData s = row(1002);
    s.Name = "Ça va très bien, merci!";  // 23 characters, more bytes
    s.CoverIndex = 0;
    s.SetGemNum(25);
    s.SetScoreNum(1234);
    s.SetStarNum(2);
    c.SetData(s);
    EXPECT_EQ(text(c, "SongName"), "Ça va très bien, merci\u2026");  // cut, and says so
    EXPECT_EQ(text(c, "GemNum"), "     20/30");
    EXPECT_FALSE(on(c, "IndexBadge"));
    EXPECT_TRUE(on(c, "BestScore"));
    EXPECT_TRUE(on(c, "PassInfo"));
    EXPECT_FALSE(on(c, "LockIcon"));
    EXPECT_TRUE(on(c, "BtnEnter"));
    EXPECT_FALSE(on(c, "redPoint"));

    s.Name = std::string(22, 'x');
    s.CoverIndex = 7;
    c.SetData(s);
    EXPECT_EQ(text(c, "SongName"), std::string(22, 'x'));
    // Longer names keep their first 22 characters and show that they were cut.
    s.Name = "A Remarkably Long Song Title";
    c.SetData(s);
    EXPECT_EQ(text(c, "SongName"), "A Remarkably Long Song\u2026");
    EXPECT_TRUE(on(c, "IndexBadge"));
    EXPECT_EQ(text(c, "SongIndex"), "7");
}

// Names and artists of imported and video songs come from outside: their
// tags show as written, and a size tag grows no glyph past the card's line.
TEST_F(SongCard, AnOutsideTitleShowsAsWrittenNotAsMarkup) {
    UISongItem& c = card();
    SongData s = row(-31);
    s.Cover.clear();
    s.Name = "Big";
    s.Author = "Red";
    c.SetData(s);
    Text* name = dialog::textOf(c.Control("SongName"));
    ASSERT_TRUE(name);
    const float line = name->preferredHeight();
    s.Name = "<size=300>Big</size>";
    s.Author = "<color=#ff0000>Red</color>";
    c.SetData(s);
    EXPECT_EQ(text(c, "SongName"), "<size=300>Big</size>");
    EXPECT_EQ(text(c, "SongAuthor"), "<color=#ff0000>Red</color>");
    EXPECT_LT(name->preferredHeight(), line * 1.5f);  // a size tag read would give 300
}

TEST_F(SongCard, BackgroundFollowsLockTypeAndTheInkGroupAlwaysWins) {
    UISongItem& c = card();
    struct Case {
        LOCKTYPE lock;
        int level;
        const char* kind;
    };
    for (Case k : {Case{LOCKTYPE::DIAMOND, 1, "normal"}, Case{LOCKTYPE::Try, 1, "pop"},
                   Case{LOCKTYPE::Try, 11, "shuimo"}, Case{LOCKTYPE::OPEN, 11, "shuimo"}}) {
        SongData s = row(1003, k.lock);
        s.Level = k.level;
        c.SetData(s);
        for (const char* kind : {"normal", "pop", "chris", "shuimo"})
            EXPECT_EQ(on(c, kind), std::string_view(kind) == k.kind) << k.kind << " / " << kind;
    }
}

TEST_F(SongCard, PooledCardGetsItsCatalogueViewBackAfterAnImportedSong) {
    UISongItem& c = card();
    SongData device = row(-77);
    device.Cover.clear();  // an imported song has no catalogue cover
    device.SetheadPhoneNum(5);
    c.SetData(device);
    auto cover = [&] { return c.Control("SongCover")->getComponent<Image>(); };
    EXPECT_EQ(cover()->spriteName, "cover_diy");
    for (const char* name : {"GemNum", "BtnFevorite", "FevoriteLine", "BtnTryPlay", "BtnTryPause"})
        EXPECT_FALSE(on(c, name)) << name;
    EXPECT_TRUE(on(c, "UIheadPhoneList"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shown(c.Control("headPhoneOn", c.Control("HeadPhone_" + std::to_string(i)))));

    SongData catalogue = row(1004);
    catalogue.SetStarNum(1);
    c.SetData(catalogue);
    for (const char* name : {"GemNum", "GemIcon", "BtnFevorite", "FevoriteLine", "BtnTryPlay"})
        EXPECT_TRUE(on(c, name)) << name;
    EXPECT_FALSE(on(c, "UIheadPhoneList"));
    EXPECT_TRUE(on(c, "UIStarList"));
    EXPECT_EQ(cover()->spriteName, "cover_1001");
}

TEST_F(SongCard, NewTagWinsOverHotAndTheHeartFollowsTheSavedFavourite) {
    UISongItem& c = card();
    SongData s = row(1005);
    s.RightUpTag = 1;
    c.SetData(s);
    EXPECT_EQ(on(c, "HotTag"), !GlobalFunc::isNewSong(1005));
    EXPECT_EQ(on(c, "NewTag"), GlobalFunc::isNewSong(1005));

    std::vector<std::string> heard;
    GlobalFunc::addListener(
        EMessageType::FavoriteDisplay, kNoFilter, &heard,
        [&heard](const Message& m) { heard.push_back(std::any_cast<std::string>(m.data)); },
        ListenerTiming::Immediate);
    clock.setDate(WallTime{} + std::chrono::hours(24 * 365 * 50));
    Image* heart = c.Control("BtnFevorite")->getComponent<Image>();
    EXPECT_EQ(heart->spriteName, "ui/bg_song_collect");
    c.OnClickFevorite();
    EXPECT_EQ(s.Fevorite(), 1);
    EXPECT_GT(s.CollectTime(), WallTime{});
    EXPECT_EQ(heart->spriteName, "ui/bg_song_collect1");
    c.OnClickFevorite();
    EXPECT_EQ(s.Fevorite(), 0);
    EXPECT_GT(s.CollectTime(), WallTime{});  // the stamp stays
    EXPECT_EQ(heart->spriteName, "ui/bg_song_collect");
    EXPECT_EQ(heard, (std::vector<std::string>{"Song 1005", "Song 1005"}));
    EXPECT_EQ(events("btn_main_addtofavorite"), 1u);
    EXPECT_EQ(events("btn_main_cancelfavorite"), 1u);
}

TEST_F(SongCard, BodyTapEntersByLockTypeAndTheEnterRoadSetsTheSongAfterItsDelay) {
    UISongItem& c = card();
    c.SetData(row(1006, LOCKTYPE::VIP));
    c.onClickBlock();
    frames(0.3);
    EXPECT_EQ(DataManager::PlaySong()->SongId, 1001);  // lock type 3 enters only by its button

    c.SetData(row(1006, LOCKTYPE::DIAMOND));
    c.onClickBlock();
    EXPECT_EQ(DataManager::PlaySong()->SongId, 1001);  // not before 0.15 s
    frames(0.2);
    EXPECT_EQ(DataManager::PlaySong()->SongId, 1006);
    EXPECT_EQ(events("btn_main_play"), 1u);
    EXPECT_EQ(events("first_PLAY"), 1u);
    EXPECT_EQ(events("PLAY"), 1u);
}

TEST_F(SongCard, VariantsShowTheirOwnLookWhateverTheLockAndTheirBodyAlwaysEnters) {
    struct Case {
        const char* name;
        UISongItem& (SongCard::*make)();
        const char* kind;  // the background shown
        bool unlockState;  // a pooled card's unlock line after the update
    };
    const Case cases[] = {
        {"stars", &SongCard::variant<UISongItemStars>, "normal", false},
        {"crowns", &SongCard::variant<UISongItemCrowns>, "normal", false},
        {"cost", &SongCard::variant<UISongItemCost>, "normal", true},
        {"pop", &SongCard::variant<UISongItemPop>, "pop", true},
        {"after the season", &SongCard::variant<UISongChrisAfter>, "chris", true},
    };
    // A lock type that the plain card answers with no enter button and no tap.
    const auto unknownLock = static_cast<LOCKTYPE>(4);
    int id = 1040;
    for (const Case& k : cases) {
        UISongItem& c = (this->*k.make)();
        c.SetData(row(++id, unknownLock));
        c.Control("UnlockState")->setActive(true);  // left by the card's last song
        c.SetData(row(++id, unknownLock));
        EXPECT_TRUE(on(c, "BtnEnter")) << k.name;
        EXPECT_TRUE(on(c, "PassInfo")) << k.name;
        EXPECT_FALSE(on(c, "LockIcon")) << k.name;
        EXPECT_FALSE(on(c, "BtnTryEnter")) << k.name;
        EXPECT_EQ(on(c, "UnlockState"), k.unlockState) << k.name;
        for (const char* kind : {"normal", "pop", "chris", "shuimo"})
            EXPECT_EQ(on(c, kind), std::string_view(kind) == k.kind) << k.name << " / " << kind;
        c.onClickBlock();
        frames(0.2);
        EXPECT_EQ(DataManager::PlaySong()->SongId, id) << k.name;
    }

    // The seasonal card draws nothing of its song, and still enters.
    UISongItem& chris = variant<UISongItemChristmas>();
    chris.Control("SongName")->getComponent<Text>()->text = "as it was";
    chris.SetData(row(1060, unknownLock));
    EXPECT_EQ(text(chris, "SongName"), "as it was");
    chris.onClickBlock();
    frames(0.2);
    EXPECT_EQ(DataManager::PlaySong()->SongId, 1060);

    // The plain card gives the same song neither an enter button nor a body tap.
    UISongItem& plain = card();
    plain.SetData(row(1061, unknownLock));
    EXPECT_FALSE(on(plain, "BtnEnter"));
    plain.onClickBlock();
    frames(0.2);
    EXPECT_EQ(DataManager::PlaySong()->SongId, 1060);
}

TEST_F(SongCard, OneCardLoadsAtATimeAndACancelledLoadsLateAnswerChangesNothing) {
    UISongItem& a = card();
    UISongItem& b = card();
    a.SetData(row(1007));
    b.SetData(row(1008));

    UISongItemAccess::tapPlay(a);
    ASSERT_TRUE(a.IsLoadingSong());
    const unsigned first = UISongItemAccess::ticket(a);
    UISongItemAccess::tapPlay(a);  // a second tap cancels
    EXPECT_FALSE(a.IsLoadingSong());
    UISongItemAccess::tapPlay(a);  // and a third asks again
    UISongItemAccess::answer(a, first, 0);
    EXPECT_TRUE(a.IsLoadingSong());  // the first request's answer is stale
    EXPECT_EQ(DataManager::mAuditionId(), -1);

    const unsigned second = UISongItemAccess::ticket(a);
    UISongItemAccess::tapPlay(b);
    EXPECT_FALSE(a.IsLoadingSong());
    EXPECT_TRUE(b.IsLoadingSong());
    UISongItemAccess::answer(a, second, 0);  // A's late answer
    EXPECT_TRUE(b.IsLoadingSong());
    EXPECT_EQ(DataManager::LoadTryPlaySong(), &b);

    UISongItemAccess::answer(b, UISongItemAccess::ticket(b), 0);
    EXPECT_FALSE(b.IsLoadingSong());
    EXPECT_EQ(DataManager::mAuditionId(), 1008);
    EXPECT_TRUE(on(b, "BtnTryPause"));
    EXPECT_TRUE(on(b, "musicNote"));
    EXPECT_FALSE(on(a, "musicNote"));

    b.OnClickTryPause();
    EXPECT_EQ(DataManager::mAuditionId(), -1);
    EXPECT_TRUE(on(b, "BtnTryPlay"));
}

TEST_F(SongCard, AFailedLoadShowsTheHintAndAnUpdateCancelsALoad) {
    UISongItem& a = card();
    UISongItem& b = card();
    a.SetData(row(1009));
    b.SetData(row(1010));
    UISongItemAccess::tapPlay(a);
    b.SetData(row(1011));  // any card's update ends the load in progress
    EXPECT_FALSE(a.IsLoadingSong());

    a.OnClickTryPlay();  // the test package has no song audio: the answer is a miss
    EXPECT_FALSE(a.IsLoadingSong());
    EXPECT_TRUE(HintBoxWnd::Exist());
    EXPECT_EQ(DataManager::mAuditionId(), -1);
    EXPECT_TRUE(on(a, "BtnTryPlay"));
}

TEST_F(SongCard, PreviewLoopsTenSecondsWithFadesAtFullVolumeEvenWithMusicOff) {
    SoundManager::Instance().SetMusic(0);
    Object& host = world.create("Player");
    auto& player = host.addComponent<TryPlaySong>();
    player.Play("first_light", 12, 0);
    EXPECT_FLOAT_EQ(player.mTotalTime, 10);
    using S = TryPlaySong::PlayState;
    TryPlaySongAccess::advance(player, 0.01f);
    EXPECT_EQ(player.mState, S::PLAY);
    EXPECT_FLOAT_EQ(SoundManager::Instance().GetMusic(), 1);
    TryPlaySongAccess::advance(player, 8.9f);
    EXPECT_EQ(player.mState, S::PLAY);
    TryPlaySongAccess::advance(player, 0.2f);  // past second 9: fading out
    EXPECT_EQ(player.mState, S::QUIT);
    TryPlaySongAccess::advance(player, 1.0f);  // past second 10
    EXPECT_EQ(player.mState, S::STOP);
    TryPlaySongAccess::advance(player, 0.01f);
    EXPECT_EQ(player.mState, S::PLAY);
    EXPECT_NEAR(player.mPlayTime, 0, 1e-6);

    player.Play("first_light", 5, 5);  // no length: logged, and it still runs
    EXPECT_EQ(logged("(TryPlaySong) Total Time Error 0"), 1u);
    EXPECT_TRUE(player.mStart);
}

}  // namespace
}  // namespace test
}  // namespace qv::game
