#pragma once
// The game's facade (GlobalFunc) for what the game asks of the device: memory
// and processor facts, network reachability, the data folder, the local day
// of the week and the local reading of a platform time stamp.

#include <string>

#include "platform/base/clock.h"

namespace qv::game {
namespace GlobalFunc {

// System memory in GB with one decimal, cut: 3780 MB gives 3.6.
float GetMemoryLevel();
float MemoryLevelOf(int memoryMb);
// The processor frequency in MHz; 0 when the machine does not tell.
int GetProcessorFrequency();
// Any network is reachable (a network interface other than loopback is up).
bool InternetReachability();
bool IsWifi();
// The data folder as a file URL.
std::string GetPersisentPath();
// Today's day of the week by the local clock, Sunday 0 to Saturday 6.
int GetWeekDay();
// Rich text drawing the number with sprite digits ("<sprite=4><sprite=2>" in
// a white colour tag; 0 is "<sprite=0>" alone).
std::string ConvertNumber(int number);

}  // namespace GlobalFunc

namespace Global {
// longTime ms after 1970-01-01 00:00 plus the whole hours of the machine's
// offset from UTC (minutes of an offset dropped).
WallTime JSLongToDataTime(long long longTime);
}  // namespace Global

}  // namespace qv::game
