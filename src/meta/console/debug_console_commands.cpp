/*
 * Builds the command list that RunConsoleText walks, along with the helpers its effects call.
 * Effects act directly on shared state: account balances, fields of GoldFingerManager, the console
 * switches, static settings and windows. The order of the add calls is the order of testing, and
 * since one text can match several rows, a row's place and test decide what else runs with it.
 * OlderConsoleCommands picks a subset from the same list.
 */
#include "meta/console/debug_console_commands.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/device_info.h"
#include "core/game_context.h"
#include "core/gold_finger_manager.h"
#include "core/provided.h"
#include "core/render_quality.h"
#include "core/scene_loading.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "data/shared_values.h"
#include "data/song_data_manager.h"
#include "meta/rateus/rate_us_wnd.h"
#include "meta/shop/original_reward_wnd.h"
#include "platform/base/preferences.h"
#include "platform/base/settings.h"
#include "resources/file_utility.h"
#include "resources/note_asset_manager.h"
#include "services/ads_manager.h"
#include "services/leaderboard.h"
#include "services/remote_data.h"
#include "songimport/diy_notes_writer.h"
#include "songimport/ui_song_diy.h"
#include "songlist/prelevel/hard_song_tip_wnd.h"
#include "ui/common/ui_fps.h"
#include "ui/dialogs/guide_wnd.h"
#include "ui/dialogs/hint_box_wnd.h"
#include "ui/open_window.h"
#include "ui/ui_root.h"

namespace qv::game {
namespace {

using T = ConsoleTest;
using A = ConsoleArg;
using N = ConsoleThen;
using R = ConsoleResult;
using V = ConsoleValue;

// The bar's stars, gems and revive coins.
constexpr int kBarStyle = 14;

// The fallback serves both a call made without a game context and a key that has no value.
std::string setting(const char* key, const char* fallback) {
    if (!GameContext::exists()) return fallback;
    std::string value = GameContext::current().settings().getString(key);
    return value.empty() ? fallback : value;
}

Account* account() {
    return DataManager::mAccount();
}

void refreshBar() {
    // Without a UI root the new balances are still stored; only the display update is left out.
    if (UIRoot* root = UIRoot::Instance()) root->UpdateResource(kBarStyle);
}

// Adds n to a balance and its total, or refuses when either would overflow.
template <class Get, class Set, class GetTotal, class SetTotal>
R addMoney(int n, Get get, Set set, GetTotal getTotal, SetTotal setTotal) {
    Account* a = account();
    if (!a) return R::Nothing;
    // Both sums are worked out before either setter runs, so a refusal leaves the account as it
    // was. With a balance of 100 and a total of 2147483647, adding 1 gives 101 for the balance but
    // overflows the total, and neither is stored. A negative n lowers both.
    const auto balance = AddedBalance((a->*get)(), n);
    const auto total = AddedBalance((a->*getTotal)(), n);
    if (!balance || !total) return R::Refused;
    (a->*set)(*balance);
    (a->*setTotal)(*total);
    refreshBar();
    return R::Done;
}

// The logger and DataManager each keep a level, so they are set together to agree.
void setLogLevel(int level) {
    GameLog::SetDebugLevel(static_cast<EDebugLevel>(level));
    DataManager::SetDebugLevel(level);
}

R checkChart() {
    const auto& song = DataManager::PlaySong();
    // Having no song is reported as Nothing, not Refused, so later commands are still tested and
    // this row does not hide the console.
    if (!song) {
        GameLog::Warn("(DebugConsole)no song to check");
        return R::Nothing;
    }
    // The imported chart's own check: its findings go to the log.
    DIYNotesWriter::checkDIYNote(song->Note);
    return R::Done;
}

R openHardTip(int songId) {
    // The id is looked up before the window opens, so an unknown song leaves the screen as it is.
    if (!SongDataManager::Instance().GetItem(songId)) {
        GameLog::Warn("(DebugConsole)no song {0}", songId);
        return R::Nothing;
    }
    GlobalFunc::OpenWnd<HardSongTipWnd>();
    HardSongTipWnd::Instance()->InitData(songId, false);
    return R::Done;
}

// Every song, or the songs of one level group whose unlock type is 0; a
// group the table does not have unlocks nothing.
R unlockSongs(std::optional<int> group) {
    for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
        // For group 3, a song of level 2 is passed over, and so is one of level 3 whose unlock
        // type is 1. Without a group neither level nor type is looked at.
        if (group && (song.Level != *group || song.UnlockType != 0)) continue;
        song.SetIsUnLock(true);
    }
    return R::Done;
}

// 0 the newbies set, 1 the well-done set.
R showRewardSet(int set) {
    OriginalRewardWnd::ShowWnd(set);
    return R::Done;
}

R flipFps() {
    const bool shown = !GoldFingerManager::showFps();
    // The stored setting flips even when there is no UI root or counter to switch right now.
    GoldFingerManager::SetshowFps(shown);
    if (UIRoot* root = UIRoot::Instance())
        if (UIFps* fps = root->Fps()) fps->SetActive(shown);
    return R::Done;
}

// Cannot be undone: all preferences and the folder of imported notes are deleted before the quit
// is requested.
R wipeAndQuit() {
    GameContext& game = GameContext::current();
    game.preferences().deleteAll();
    FileUtility::SafeDeleteDir(GlobalFunc::GetPersisentPath() + "/DIYNotes/");
    GlobalFunc::QuitGame(0);
    return R::Done;
}

R hint(const std::string& text) {
    HintBoxWnd::Show(text);
    return R::Done;
}

// Wraps a plain action as an effect that ignores the argument and reports Done, for commands that
// have no way to fail.
template <class F>
std::function<R(const V&)> act(F f) {
    return [f](const V&) {
        f();
        return R::Done;
    };
}

}  // namespace

// The switches are kept by the current GameContext, not in a global of this file, so they are
// fetched through it on each use.
ConsoleSwitches& consoleSwitches() {
    return GameContext::current().statics<ConsoleSwitches>(typeid(ConsoleSwitches));
}

// Checks the int range only: 2147483647 plus 1 gives nullopt, while 3 plus -5 gives -2. The
// builtin detects the overflow, where a plain signed addition would be undefined.
std::optional<int> AddedBalance(int balance, int amount) {
    int sum = 0;
    if (__builtin_add_overflow(balance, amount, &sum)) return std::nullopt;
    return sum;
}

std::vector<ConsoleCommand> DebugConsoleCommands(const ConsoleHooks& hooks) {
    GoldFingerManager& tuning = GoldFingerManager::Instance();
    // The effects capture this raw pointer, so the list must not be used after the
    // GoldFingerManager instance is gone.
    GoldFingerManager* g = &tuning;
    std::vector<ConsoleCommand> c;
    const auto add = [&c](int row, std::string command, T test, A arg, N then,
                          std::function<R(const V&)> effect) {
        ConsoleCommand cmd;
        cmd.row = row;
        cmd.command = std::move(command);
        cmd.test = test;
        cmd.arg = arg;
        cmd.then = then;
        cmd.effect = std::move(effect);
        c.push_back(std::move(cmd));
        // Points into the vector and holds only until the next add, which may move the elements.
        // Extra fields must be set through it right away.
        return &c.back();
    };
    // The word is read from the settings when the list is built, so a changed setting takes effect
    // only in a new list. The hooks are copied into the effect and need not outlive this call.
    add(1, setting("console_lists_word", "blimqVRX"), T::Exact, A::None, N::Stays,
        [hooks](const V&) {
            GameContext::current().preferences().setInt(kConsoleListsKey, 1);
            if (hooks.showLists) hooks.showLists();
            return R::Done;
        });
    // With the fallback words this one is the beginning of row 1's; the Exact test keeps the
    // longer word from running both rows.
    add(2, setting("console_mode_word", "blimq"), T::Exact, A::None, N::Hide,
        act([g] { g->isConsoleInGame = true; }));
    add(3, "revive_test", T::Exact, A::None, N::Hide,
        act([g] { g->testReviveAdvertisementBug = true; }));
    add(4, "ytb", T::Exact, A::None, N::Hide, act([] { consoleSwitches().consoleYTBFree = true; }));
    // "zs@50" is stripped to "50" and adds 50, "zs@-50" takes 50 off, and "zs@x" is refused and
    // ends the walk.
    add(5, "zs@", T::Contained, A::Int, N::Hide, [](const V& v) {
        return addMoney(v.i, &Account::Gem, &Account::SetGem, &Account::TotalGem,
                        &Account::SetTotalGem);
    });
    add(6, "fhb@", T::Contained, A::Int, N::Hide, [](const V& v) {
        return addMoney(v.i, &Account::ResCoin, &Account::SetResCoin, &Account::TotalResCoin,
                        &Account::SetTotalResCoin);
    });
    add(7, "adtest", T::Contained, A::None, N::Hide, act([] { AdsManager::ShowDebugView(); }));
    add(8, "logshow", T::Contained, A::None, N::Hide, act([] { setLogLevel(1); }));
    add(9, "duviknb", T::Contained, A::None, N::Hide, [](const V&) { return checkChart(); });
    add(10, "logclose", T::Contained, A::None, N::Hide, act([] { setLogLevel(2); }));
    add(11, "hmu@", T::Contained, A::Int, N::Hide, [](const V& v) { return openHardTip(v.i); });
    add(12, "plk@", T::Contained, A::Int, N::Hide, [](const V& v) {
        consoleSwitches().plkConst = v.i;
        return R::Done;
    });
    // The digit is part of the word here, not an argument, and is one more than the set passed on:
    // "jl@1" shows set 0.
    add(13, "jl@1", T::Exact, A::None, N::Hide, [](const V&) { return showRewardSet(0); });
    add(14, "jl@2", T::Exact, A::None, N::Hide, [](const V&) { return showRewardSet(1); });
    add(15, "jsqbcj", T::Exact, A::None, N::Hide,
        [](const V&) { return unlockSongs(std::nullopt); });
    add(16, "sj@", T::Contained, A::Int, N::Hide, [](const V& v) { return unlockSongs(v.i); });
    add(17, "mhs@", T::Contained, A::Int, N::Close, [](const V& v) {
        GlobalFunc::MoreHotSongNeedTimes() = v.i;
        return R::Done;
    });
    // Matches whatever text has an "f" in it, including the words of later rows: "fps" first loads
    // the remote config here, then flips the counter in row 22, and Close outweighs that row's
    // Hide.
    add(18, "f", T::Contained, A::None, N::Close, act([] {
            if (RemoteData* remote = RemoteData::Instance()) remote->LoadRemoteConfig();
        }));
    // Has no effect of its own and serves to end the walk: a text containing "tj" may run earlier
    // rows but never reaches row 20 or beyond.
    add(19, "tj", T::Contained, A::None, N::Stays, nullptr)->stops = true;
    // Names add up over several uses; "hide@" with nothing after it empties the list.
    add(20, "hide@", T::Contained, A::Name, N::Close, [](const V& v) {
        auto& names = GlobalFunc::NameList();
        if (v.name.empty())
            names.clear();
        else
            names.push_back(v.name);
        return R::Done;
    });
    // 98 and 99 are stored as the level like other values and also switch the low-level flag, 98
    // on and 99 off. Other values leave that flag alone.
    add(21, "fever@", T::Contained, A::Int, N::Hide, [g](const V& v) {
        g->feverLevel = v.i;
        if (v.i == 98) DataManager::SetIsLowLevel(true);
        if (v.i == 99) DataManager::SetIsLowLevel(false);
        return R::Done;
    });
    add(22, "fps", T::Exact, A::None, N::Hide, [](const V&) { return flipFps(); });
    add(23, "hpad", T::Exact, A::None, N::Hide, act([] { DataManager::hpad() = true; }));
    add(24, "diy", T::Exact, A::None, N::Hide, act([] { UISongDIY::isConsoleMode() = true; }));
    add(25, "1", T::Exact, A::None, N::Hide,
        [](const V&) { return hint(DataManager::OtherChannel()); });
    add(26, "2", T::Exact, A::None, N::Hide, [](const V&) {
        return hint(
            fmt::format("interal{}", RemoteData::GetInt(RemoteData::Key::Ad_Show_PlayCount)));
    });
    add(27, "3", T::Exact, A::None, N::Hide, [](const V&) {
        return hint(fmt::format("time{}", RemoteData::GetFloat(RemoteData::Key::Ad_Show_PlayTime)));
    });
    // Returning Nothing means the row's Hide is not applied, so this row leaves the console open.
    add(28, "cau", T::Exact, A::None, N::Hide, [](const V&) {
        // The desktop grants the music scan without asking: there is no notice to show.
        GameLog::Warn("(DebugConsole)no music-scan notice on this platform");
        return R::Nothing;
    });
    // Row 22 is Exact and does not match "fps@30", but row 18 does, so the console closes although
    // this row says Stays.
    add(29, "fps@", T::Contained, A::Int, N::Stays, [](const V& v) {
        GoldFingerManager::SetFPSMin(v.i);
        return R::Done;
    });
    add(30, "zl@", T::Contained, A::Int, N::Hide, [](const V& v) {
        DataManager::SetVideoQuality(v.i);
        return R::Done;
    });
    add(31, "LogErrorTest", T::Contained, A::None, N::Hide,
        act([] { GameLog::Error("LogErrorTest"); }));
    // The number must still read although nothing uses it: "xh@5" hides the console, "xh@a" is
    // refused and ends the walk.
    add(32, "xh@", T::Contained, A::Int, N::Hide, nullptr);
    add(33, "leadboard", T::Contained, A::None, N::Stays,
        act([] { Leaderboard::Instance().ShowTotalLeaderboard(); }));
    add(34, "speed@", T::Contained, A::Int, N::Hide, [g](const V& v) {
        GameLog::Error("speed");
        g->playerSpeed = static_cast<float>(v.i);
        return R::Done;
    });
    // A longer text that contains "clear" triggers this too. Quit then ends the walk, so no later
    // row runs.
    add(35, "clear", T::Contained, A::None, N::Quit, [](const V&) { return wipeAndQuit(); });
    add(36, "rateus", T::Contained, A::None, N::Close,
        act([] { GlobalFunc::OpenWnd<RateUsWnd>(); }))
        ->closesFirst = true;
    add(37, "guide", T::Contained, A::None, N::Close, act([] { GlobalFunc::OpenWnd<GuideWnd>(); }))
        ->closesFirst = true;
    ConsoleCommand* lag = add(38, "lag", T::Contained, A::Int, N::Close, [g](const V& v) {
        g->NeedLag = v.i;
        return R::Done;
    });
    lag->closesFirst = true;
    // The test looks for "lag" alone, so the default prefix would leave "@3" from "lag@3"; cutting
    // "lag@" leaves "3". "lag3" also matches but does not read, and the console still closes
    // because closesFirst was settled before the reading.
    lag->argPrefix = "lag@";
    add(39, "testbomb", T::ContainedAnyCase, A::None, N::Close, act([g] { g->TestBomb = true; }))
        ->closesFirst = true;
    add(40, "zd@", T::ContainedAnyCase, A::Float, N::Close, [g](const V& v) {
        g->vibrateInterval = v.f;
        return R::Done;
    })->closesFirst = true;
    add(41, "mvd@", T::ContainedAnyCase, A::Float, N::Close, [g](const V& v) {
        g->mvDelayTime = v.f;
        return R::Done;
    })->closesFirst = true;
    // The number serves as a switch: 0 turns it off and other values, 0.5 or -1 for instance, turn
    // it on. Row 43 reads its argument the same way.
    add(42, "zhuizhen@", T::Contained, A::Float, N::Stays, [g](const V& v) {
        g->needProcessMusicError = v.f != 0;
        return R::Done;
    });
    add(43, "eff@", T::ContainedAnyCase, A::Float, N::Stays, [g](const V& v) {
        g->goodEffectParent = v.f != 0;
        return R::Done;
    });
    add(44, "rtcam@", T::ContainedAnyCase, A::Float, N::Stays, [g](const V& v) {
        // A scale of nothing would leave no picture: refused like a bad number.
        if (!(v.f > 0)) return R::Refused;
        // The scale is stored even when no RenderQuality is provided; then only the call that
        // follows is skipped.
        g->rtCamera = v.f;
        if (RenderQuality* quality = provided<RenderQuality>("DebugConsole"))
            quality->SetLowResolution();
        return R::Done;
    });
    return c;
}

// Rows keep their numbers from the full list, so a row in the outcome means the same command for
// both lists. Row 18 is not picked, so here "fever@98" reaches row 21 alone and hides the console
// instead of closing it.
std::vector<ConsoleCommand> OlderConsoleCommands() {
    static constexpr int kRows[] = {2,  3,  5,  6,  7,  8,  10, 13, 14,
                                    15, 16, 21, 22, 29, 31, 32, 33, 34};
    // Empty hooks are enough, since row 1, the only one that uses them, is not among the chosen
    // rows.
    std::vector<ConsoleCommand> all = DebugConsoleCommands({});
    std::vector<ConsoleCommand> subset;
    for (ConsoleCommand& command : all)
        if (std::find(std::begin(kRows), std::end(kRows), command.row) != std::end(kRows))
            subset.push_back(std::move(command));
    // Its last row ends the processing.
    if (!subset.empty()) subset.back().stops = true;
    return subset;
}

}  // namespace qv::game
