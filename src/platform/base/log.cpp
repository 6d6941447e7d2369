/*
 * Keeps one process-wide level threshold and one optional sink; write() sends a line to the sink
 * or, without one, to stderr.
 */
#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace qv::log {
namespace {

std::atomic<Level> gThreshold{Level::Info};
std::mutex gSinkMutex;
Sink gSink;

const char* levelName(Level level) {
    switch (level) {
        case Level::Debug:
            return "DEBUG";
        case Level::Info:
            return "INFO";
        case Level::Warn:
            return "WARN";
        case Level::Error:
            return "ERROR";
    }
    return "?";
}

}  // namespace

void setThreshold(Level level) {
    gThreshold = level;
}
Level threshold() {
    return gThreshold;
}

void setSink(Sink sink) {
    std::lock_guard lock(gSinkMutex);
    gSink = std::move(sink);
}

void write(Level level, std::string_view message) {
    // Held while the sink runs, so a sink must not log or call setSink(): the mutex is not
    // recursive.
    std::lock_guard lock(gSinkMutex);
    if (gSink) {
        gSink(level, message);
        return;
    }
    // The view need not be null-terminated, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace qv::log
