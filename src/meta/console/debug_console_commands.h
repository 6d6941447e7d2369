#pragma once
// The debug console's commands, bound to the game: currency, saved switches,
// tuning values of the level, windows, the remote configuration and the
// data wipe. The console itself answers the two calls of ConsoleHooks.

#include <functional>
#include <string>
#include <vector>

#include "meta/console/console_command.h"

namespace qv::game {

// Values that only the console sets; nothing in the game reads them.
struct ConsoleSwitches {
    bool consoleYTBFree = false;
    int plkConst = 0;
};
ConsoleSwitches& consoleSwitches();

// The saved flag that reveals the song list at every opening.
inline constexpr const char* kConsoleListsKey = "console_lists_shown";

struct ConsoleHooks {
    std::function<void()> showLists;   // the second mode word: list area and view button
    std::function<void()> switchLang;  // not used by a command; kept for the buttons
};

// Every command of the console in use, in testing order.
std::vector<ConsoleCommand> DebugConsoleCommands(const ConsoleHooks& hooks);
// The older console's list: the same commands, only the rows it knows.
std::vector<ConsoleCommand> OlderConsoleCommands();

// Adds an amount to a balance; none when the sum would overflow.
std::optional<int> AddedBalance(int balance, int amount);

}  // namespace qv::game
