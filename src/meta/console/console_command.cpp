/*
 * Matches a typed text against a command list and runs what matches. For each command whose test
 * holds, RunConsoleText has readArg strip and parse the argument, calls the effect and lets its
 * result decide whether the walk goes on. The console itself is not touched here: the outcome
 * tells the caller what should become of it.
 */
#include "meta/console/console_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/game_log.h"

namespace qv::game {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::optional<ConsoleValue> readArg(const ConsoleCommand& command, std::string_view text) {
    ConsoleValue value;
    const std::string stripped =
        ConsoleStrip(text, command.argPrefix.empty() ? command.command : command.argPrefix);
    switch (command.arg) {
        case ConsoleArg::None:
            return value;
        case ConsoleArg::Name:
            value.name = stripped;
            return value;
        case ConsoleArg::Int:
            if (auto i = ConsoleInt(stripped)) {
                value.i = *i;
                return value;
            }
            return std::nullopt;
        case ConsoleArg::Float:
            if (auto f = ConsoleFloat(stripped)) {
                value.f = *f;
                return value;
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool ConsoleMatches(const ConsoleCommand& command, std::string_view text) {
    switch (command.test) {
        case ConsoleTest::Exact:
            return text == command.command;
        case ConsoleTest::Contained:
            return text.find(command.command) != std::string_view::npos;
        case ConsoleTest::ContainedAnyCase:
            return lower(text).find(command.command) != std::string::npos;
    }
    return false;
}

std::string ConsoleStrip(std::string_view text, std::string_view prefix) {
    std::string out(text);
    // An empty prefix is found at every position and erases nothing, so without this return the
    // loop would never end.
    if (prefix.empty()) return out;
    for (std::size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at))
        out.erase(at, prefix.size());
    return out;
}

// "-12" reads as -12. A lone "-", "+5" and " 5" fail the digit check, and "3000000000" passes it
// but fails in from_chars because it does not fit an int.
std::optional<int> ConsoleInt(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (!allDigits(digits)) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both sides of the first point need digits: "1.5" reads, while ".5", "5." and "1.2.3" do not. The
// check also keeps out forms that from_chars would take, such as "1e5" and "inf".
std::optional<float> ConsoleFloat(std::string_view text) {
    std::string_view body = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t point = body.find('.');
    if (point == std::string_view::npos) {
        if (!allDigits(body)) return std::nullopt;
    } else if (!allDigits(body.substr(0, point)) || !allDigits(body.substr(point + 1))) {
        return std::nullopt;
    }
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

ConsoleOutcome RunConsoleText(const std::vector<ConsoleCommand>& commands, std::string_view text) {
    ConsoleOutcome outcome;
    // Keeps the strongest disposition so far, which relies on ConsoleThen being declared weakest
    // first: Hide and then Close gives Close, and a later Stays does not lower it.
    const auto settle = [&outcome](ConsoleThen then) {
        outcome.then = std::max(outcome.then, then);
    };
    for (const ConsoleCommand& command : commands) {
        if (!ConsoleMatches(command, text)) continue;
        // Settled before the argument is read, so the console closes even when the argument is
        // then refused.
        if (command.closesFirst) settle(ConsoleThen::Close);
        const std::optional<ConsoleValue> value = readArg(command, text);
        ConsoleResult result = ConsoleResult::Refused;
        // A command without an effect counts as done: its row is recorded and its disposition
        // applies.
        if (value) result = command.effect ? command.effect(*value) : ConsoleResult::Done;
        if (result == ConsoleResult::Refused) {
            GameLog::Error("(DebugConsole)\"{0}\" cannot take its argument", command.command);
            outcome.error = command.row;
            break;
        }
        if (result == ConsoleResult::Done) {
            outcome.ran.push_back(command.row);
            settle(command.then);
        }
        if (command.stops || outcome.then == ConsoleThen::Quit) break;
    }
    return outcome;
}

}  // namespace qv::game
