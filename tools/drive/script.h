#pragma once
// The driver's script: one command a line, '#' starts a comment. A command is
// a verb and its words; `expect` also carries the value after " = ".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::drive {

struct Command {
    int line = 0;      // 1-based line in the script
    std::string text;  // the line as written, for error messages
    std::string verb;
    std::vector<std::string> args;
    std::string expected;  // `expect ... = VALUE`: the VALUE
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<Command> commands;
};

// Parses a whole script. Words are separated by blanks; "double quotes" group
// words (\" and \\ escape). Unknown verbs are reported here, not when run.
std::optional<Script> parseScript(std::string_view text, ScriptError& error);

// The verbs the driver knows, with their argument counts (min, max; -1 = any).
struct VerbInfo {
    std::string_view verb;
    int minArgs;
    int maxArgs;
};
const std::vector<VerbInfo>& knownVerbs();

}  // namespace qv::drive
