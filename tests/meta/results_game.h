#pragma once
// A started game that can open the results window and follow where it leads:
// the reward flyers, Home's library and the songs to play next are all there,
// and the clock stands past the seasonal event unless a test moves it.

#include "level/hud/register_hud_components.h"
#include "meta/settlement/register_settlement_components.h"
#include "songlist/card/register_card_components.h"
#include "songlist/entry_fixture.h"
#include "songlist/library/register_library_components.h"

namespace qv::game::test {

class ResultsGame : public EntryGame {
  protected:
    ResultsGame() {
        registerSettlementComponents();
        registerHudComponents();
        registerLibraryComponents();
        registerCardComponents();
        clock.setDate(*parseIsoDateTime("2026-03-01T12:00:00Z"));
    }
};

}  // namespace qv::game::test
