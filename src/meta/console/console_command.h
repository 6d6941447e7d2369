#pragma once
// The hidden debug console's command language. A typed text is compared with
// every command of a list, in order; each command whose test holds runs, and
// testing goes on with the next one whatever the earlier ones did, unless a
// command stops it. A command's argument is the typed text with every copy of
// its prefix taken out, read as a decimal integer or a decimal number. An
// argument that does not read, or that the command refuses (an amount that
// would overflow, a render scale of 0 or less), ends the processing there.
// What becomes of the console (stays, hidden, closed, the game quits) is
// gathered over every command that ran and applied once they are done.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::game {

enum class ConsoleTest {
    Exact,             // the whole text is the command
    Contained,         // the text contains the command
    ContainedAnyCase,  // the lower-cased text contains the command
};
enum class ConsoleArg { None, Int, Float, Name };
// What a command does to the console once it ran, weakest first.
enum class ConsoleThen { Stays, Hide, Close, Quit };

// A command's argument, read by its kind.
struct ConsoleValue {
    int i = 0;
    float f = 0;
    std::string name;
};

// What a command's effect came to.
enum class ConsoleResult {
    Done,     // ran; its disposition applies
    Nothing,  // had nothing to act on (no song...): no disposition, go on
    Refused,  // a value it cannot take: ends the processing like a bad argument
};

struct ConsoleCommand {
    int row = 0;  // its place in the console's list
    std::string command;
    ConsoleTest test = ConsoleTest::Exact;
    ConsoleArg arg = ConsoleArg::None;
    ConsoleThen then = ConsoleThen::Hide;
    bool closesFirst = false;  // closes the console before reading its argument
    bool stops = false;        // nothing after it is tested
    std::string argPrefix;     // taken out of the text for the argument; default `command`
    std::function<ConsoleResult(const ConsoleValue&)> effect;
};

struct ConsoleOutcome {
    ConsoleThen then = ConsoleThen::Stays;
    std::vector<int> ran;      // rows whose effect ran, in order
    std::optional<int> error;  // the row whose argument failed, ending the processing
};

// Every text holds a command's test.
bool ConsoleMatches(const ConsoleCommand& command, std::string_view text);
// The text with every occurrence of prefix removed.
std::string ConsoleStrip(std::string_view text, std::string_view prefix);
// Strict readings: the whole text, optional minus sign, decimal digits (and
// for a number one point between digits).
std::optional<int> ConsoleInt(std::string_view text);
std::optional<float> ConsoleFloat(std::string_view text);

// Runs text against the commands in order.
ConsoleOutcome RunConsoleText(const std::vector<ConsoleCommand>& commands, std::string_view text);

}  // namespace qv::game
