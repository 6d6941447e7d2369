#pragma once
// The game's tuning read from the remote values (RemoteData) on every access:
// when ads may show, and the dates of the seasonal event.

#include "platform/base/clock.h"

namespace qv::game {

class RemoteSettings {
  public:
    static int FirstGameShowIntsAdNeedPlayCount();
    static int ShowIntsAdNeedPlayCount();
    static float ShowIntsAdNeedTime();
    static int ShowAdOnSwitchTab();
    static int ShowAdOnBackMain();
    static bool IsXmasTripleSnowflakesget();
    // End of the seasonal event: the remote "year_month_day_hour_minute_second"
    // read as UTC; a text that is not six such numbers gives the built-in
    // default (2020-01-04 00:00:00).
    static WallTime XmasOverTime();
    static WallTime RankOverTime();  // XmasOverTime plus 7 days
    // The game clock is before XmasOverTime.
    static bool DuringXmas();
};

}  // namespace qv::game
