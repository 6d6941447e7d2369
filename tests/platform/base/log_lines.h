#pragma once
// Captures every log line while it lives, for tests that check what the game
// reported.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace qv::test {

class LogLines {
  public:
    LogLines() {
        log::setSink([this](log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogLines() { log::setSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Lines holding `part` anywhere.
    std::size_t count(std::string_view part) const {
        std::size_t n = 0;
        for (const std::string& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
    bool has(std::string_view part) const { return count(part) > 0; }

    std::vector<std::string> lines;
};

}  // namespace qv::test
