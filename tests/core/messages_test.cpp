/*
 * Checks how messages travel from GlobalFunc::SendMessage to listeners: which filters match, when
 * a new listener starts to hear, what it receives and what happens when nobody listens. A send
 * calls its listeners before it returns, so results are read straight after it. Listeners are
 * registered under an owner's address, which is also the key for removing them. Registration
 * without ListenerTiming::Immediate takes effect with the next frame, so a test either steps a
 * frame first or asks for Immediate.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_log.h"
#include "game_fixture.h"

namespace qv::game {
namespace {

using test::Game;

TEST(Messages, FiltersMatchIgnoringCaseAndUnfilteredListenersHearEverything) {
    struct Case {
        std::string_view listenerFilter;
        std::string_view sentFilter;
        bool heard;
    };
    // The match is not symmetric: a listener with a filter misses an unfiltered send, while a
    // listener without one hears a filtered send.
    const Case cases[] = {
        {"Level", "Level", true},     {"Level", "LEVEL", true}, {"Level", "level", true},
        {"Level", kNoFilter, false},  {"Level", "UI", false},   {kNoFilter, "Level", true},
        {kNoFilter, kNoFilter, true},
    };
    for (const Case& c : cases) {
        Game game;
        int heard = 0;
        int owner = 0;
        GlobalFunc::addListener(EMessageType::LevelStart, c.listenerFilter, &owner,
                                [&](const Message&) { ++heard; });
        // The listener was added without Immediate, so it needs this frame before it can hear the
        // send.
        game.frame();
        GlobalFunc::SendMessage(nullptr, c.sentFilter, EMessageType::LevelStart);
        EXPECT_EQ(heard, c.heard ? 1 : 0)
            << "listener '" << c.listenerFilter << "', sent '" << c.sentFilter << "'";
    }
}

TEST(Messages, DeliversSenderAndDataInsideTheSend) {
    Game game;
    struct Hud {
        // Reads the payload as int without a null check, so each send that reaches it must carry
        // an int.
        void onScore(const Message& m) {
            sender = m.sender;
            score = *m.get<int>();
        }
        const void* sender = nullptr;
        int score = 0;
    } hud;
    GlobalFunc::addListener<&Hud::onScore>(EMessageType::LevelUpdateText, kFilterLevel, &hud,
                                           ListenerTiming::Immediate);
    int sender = 0;
    GlobalFunc::SendMessage(&sender, kFilterLevel, EMessageType::LevelUpdateText, 120);
    EXPECT_EQ(hud.score, 120);
    EXPECT_EQ(hud.sender, &sender);

    // Removal names the same method, type, filter, owner and timing as the registration did.
    GlobalFunc::removeListener<&Hud::onScore>(EMessageType::LevelUpdateText, kFilterLevel, &hud,
                                              ListenerTiming::Immediate);
    GlobalFunc::SendMessage(&sender, kFilterLevel, EMessageType::LevelUpdateText, 5);
    // Still 120: had the listener stayed, the second send would have made it 5.
    EXPECT_EQ(hud.score, 120);
}

TEST(Messages, ListenersAddedWithoutImmediateHearFromTheNextFrameOn) {
    Game game;
    int later = 0, immediate = 0, owner = 0;
    // The two listeners use different owner addresses, so removing those of &owner later leaves
    // the other one in place.
    GlobalFunc::addListener(EMessageType::UpdateResource, kFilterUI, &owner,
                            [&](const Message&) { ++later; });
    GlobalFunc::addListener(
        EMessageType::UpdateResource, kFilterUI, &game, [&](const Message&) { ++immediate; },
        ListenerTiming::Immediate);
    GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(immediate, 1);
    // The frame steps the message bus, which lets the waiting listener in.
    game.frame();
    GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
    EXPECT_EQ(later, 1);

    GlobalFunc::removeListeners(&owner);
    GlobalFunc::SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
    EXPECT_EQ(later, 1) << "an owner's listeners go at once";
    // The immediate listener heard all three sends, the first of them before any frame had run.
    EXPECT_EQ(immediate, 3);
}

TEST(Messages, AMessageNobodyHearsWarnsOncePerSend) {
    Game game;
    const std::string warning =
        "[WARN]--MessageDispatcher: Unhandled Message of type ShowInterstitialVideoSuccess";
    // The same message twice, to show that the warning is repeated and not held back after its
    // first appearance.
    GlobalFunc::SendMessage(nullptr, kFilterGlobal, EMessageType::ShowInterstitialVideoSuccess, 0);
    GlobalFunc::SendMessage(nullptr, kFilterGlobal, EMessageType::ShowInterstitialVideoSuccess, 0);
    EXPECT_EQ(game.log.count(warning), 2u);
    EXPECT_EQ(game.log.lines.size(), 2u) << "one line per send, not one per layer";
    // Under the game's threshold: above Warn it is quiet.
    GameLog::SetDebugLevel(EDebugLevel::Error);
    // Sent on the bus directly, without GlobalFunc, so the threshold is seen to hold for the
    // dispatcher's own warning too.
    game.messages.send(EMessageType::ShowInterstitialVideoSuccess);
    EXPECT_EQ(game.log.lines.size(), 2u);
    // Lets warnings through again, which the last check of this test depends on.
    GameLog::SetDebugLevel(EDebugLevel::Debug);

    int owner = 0;
    GlobalFunc::addListener(
        EMessageType::LevelStart, kFilterLevel, &owner, [](const Message&) {},
        ListenerTiming::Immediate);
    // Drops the two earlier warnings, which start with the same prefix and would be counted below.
    game.log.lines.clear();
    GlobalFunc::SendMessage(nullptr, kNoFilter, EMessageType::LevelStart);
    EXPECT_EQ(game.log.countStartingWith("[WARN]--MessageDispatcher"), 1u)
        << "a filtered listener does not hear an unfiltered send";
}

TEST(Messages, EveryTypeIsItsOwnName) {
// The macro turns the name into the expected text, so each name is written once and cannot differ
// from its check. Spellings are compared as they stand: renaming a constant means changing its
// text as well. A type added elsewhere is not covered until it gets a line here.
#define QV_EXPECT_NAME(name) EXPECT_EQ(EMessageType::name, #name)
    QV_EXPECT_NAME(LevelStart);
    QV_EXPECT_NAME(LevelPause);
    QV_EXPECT_NAME(LevelRePlay);
    QV_EXPECT_NAME(LevelRevive);
    QV_EXPECT_NAME(LevelResume);
    QV_EXPECT_NAME(LevelGameOverDirectly);
    QV_EXPECT_NAME(LevelGameMiss);
    QV_EXPECT_NAME(LevelActivePauseBtn);
    QV_EXPECT_NAME(LevelActiveFeverIcon);
    QV_EXPECT_NAME(LevelRoundTransition);
    QV_EXPECT_NAME(LevelStarActive);
    QV_EXPECT_NAME(LevelPopText);
    QV_EXPECT_NAME(LevelPopBossSurplusText);
    QV_EXPECT_NAME(LevelUpdateText);
    QV_EXPECT_NAME(LevelFeverRate);
    QV_EXPECT_NAME(LevelFeverPop);
    QV_EXPECT_NAME(LevelReduceHp);
    QV_EXPECT_NAME(BuffMissToNormal);
    QV_EXPECT_NAME(BuffNormalToPerfect);
    QV_EXPECT_NAME(BuffAddScore);
    QV_EXPECT_NAME(ChangeColorAction);
    QV_EXPECT_NAME(UpdateResource);
    QV_EXPECT_NAME(ResourceChanged);
    QV_EXPECT_NAME(UpdataShop);
    QV_EXPECT_NAME(UpdataAllSkinWeaponAndSong);
    QV_EXPECT_NAME(EquipWeapon);
    QV_EXPECT_NAME(GetInsertEquip);
    QV_EXPECT_NAME(SetInsertEquipActive);
    QV_EXPECT_NAME(FavoriteDisplay);
    QV_EXPECT_NAME(UnlockSongUI);
    QV_EXPECT_NAME(UnlockEquipUI);
    QV_EXPECT_NAME(SelectDIYSong);
    QV_EXPECT_NAME(LanguagleChangeUI);
    QV_EXPECT_NAME(ShowInterstitialVideoSuccess);
#undef QV_EXPECT_NAME
}

}  // namespace
}  // namespace qv::game
