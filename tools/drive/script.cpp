/*
 * Turns script text into a list of checked commands. Each line loses its comment and outer blanks,
 * gives up its expected value if it is an expect, and is then split into words. The first word is
 * looked up in the verb table, which also bounds the number of arguments. Parsing stops at the
 * first bad line and returns no script, so a caller gets either every command or one error with
 * its line number.
 */
#include "script.h"

#include <algorithm>

namespace qv::drive {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Removes a trailing comment that is not inside quotes.
std::string_view stripComment(std::string_view s) {
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Skipping the escaped character keeps an escaped quote from ending the quoted part, so a
        // # after it still belongs to the text.
        if (s[i] == '\\' && quoted) {
            ++i;
            continue;
        }
        if (s[i] == '"') quoted = !quoted;
        if (s[i] == '#' && !quoted) return s.substr(0, i);
    }
    return s;
}

// A quote groups words only where a word starts. Empty quotes give an empty word, which counts as
// an argument.
bool splitWords(std::string_view s, std::vector<std::string>& out, std::string& error) {
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i >= s.size()) break;
        std::string word;
        if (s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                // Whatever follows the backslash is taken as it stands, so \n inside quotes gives
                // the letter n, not a line break.
                if (s[i] == '\\' && i + 1 < s.size()) {
                    word += s[i + 1];
                    i += 2;
                    continue;
                }
                if (s[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                word += s[i++];
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t') word += s[i++];
        }
        out.push_back(std::move(word));
    }
    return true;
}

}  // namespace

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid.
const std::vector<VerbInfo>& knownVerbs() {
    static const std::vector<VerbInfo> verbs{
        {"wait", 1, 1},   {"until", 1, 2},  {"gone", 1, 2},    {"tap", 1, 1},    {"drag", 3, 3},
        {"type", 1, 1},   {"press", 1, 1},  {"release", 1, 1}, {"song", 1, 1},   {"play", 0, 2},
        {"pause", 0, 0},  {"resume", 0, 0}, {"print", 1, 2},   {"expect", 1, 2}, {"shot", 1, 1},
        {"monkey", 1, 1}, {"open", 1, 1},   {"home", 0, 1},
    };
    return verbs;
}

std::optional<Script> parseScript(std::string_view text, ScriptError& error) {
    Script script;
    int lineNo = 0;
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        std::string_view line = trim(stripComment(raw));
        if (line.empty()) {
            if (text.empty()) break;
            continue;
        }
        Command cmd;
        cmd.line = lineNo;
        // The text keeps its trailing comment, since it is taken from raw and not from the
        // stripped line.
        cmd.text = std::string(trim(raw));
        std::string_view words = line;
        if (line.starts_with("expect ")) {
            // The last " = " splits the line, so the path may contain one but the value may not.
            // The value is trimmed but not unquoted: quotes written around it are part of what is
            // expected.
            auto eq = line.rfind(" = ");
            if (eq == std::string_view::npos) {
                error = {lineNo, "expect needs ' = VALUE'"};
                return std::nullopt;
            }
            cmd.expected = std::string(trim(line.substr(eq + 3)));
            words = line.substr(0, eq);
        }
        std::vector<std::string> parts;
        std::string wordError;
        if (!splitWords(words, parts, wordError)) {
            error = {lineNo, wordError};
            return std::nullopt;
        }
        // There is at least one word here, because blank and comment-only lines were skipped
        // above.
        cmd.verb = parts.front();
        cmd.args.assign(parts.begin() + 1, parts.end());
        const auto& verbs = knownVerbs();
        auto it = std::find_if(verbs.begin(), verbs.end(),
                               [&](const VerbInfo& v) { return v.verb == cmd.verb; });
        if (it == verbs.end()) {
            error = {lineNo, "unknown command '" + cmd.verb + "'"};
            return std::nullopt;
        }
        int n = static_cast<int>(cmd.args.size());
        // For example, drag needs exactly three arguments, while until takes one or two. A
        // negative maximum switches off the upper check.
        if (n < it->minArgs || (it->maxArgs >= 0 && n > it->maxArgs)) {
            error = {lineNo, "wrong number of arguments for '" + cmd.verb + "'"};
            return std::nullopt;
        }
        script.commands.push_back(std::move(cmd));
        if (text.empty()) break;
    }
    return script;
}

}  // namespace qv::drive
