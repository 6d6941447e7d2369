/*
 * Filters and writes the game's log lines: the four message functions pass their level, platform
 * stream and prefix to one helper, which asks the threshold first and then writes a single joined
 * line. The threshold sits in the running game's statics.
 */
#include "core/game_log.h"

#include <string>
#include <typeindex>

#include "core/game_context.h"
#include "platform/base/log.h"

namespace qv::game {
namespace {

struct Threshold {
    EDebugLevel level = static_cast<EDebugLevel>(0);  // below Debug: everything prints
};

Threshold* threshold() {
    if (!GameContext::exists()) return nullptr;
    // A statics slot keeps the type it was first made with, so the GameLog key must be used with
    // Threshold only; another type would make the any_cast throw.
    return &GameContext::current().statics<Threshold>(typeid(GameLog));
}

void emit(EDebugLevel level, log::Level stream, std::string_view prefix, std::string_view message) {
    if (!GameLog::passes(level)) return;
    std::string line;
    line.reserve(prefix.size() + message.size());
    line.append(prefix).append(message);
    log::write(stream, line);
}

}  // namespace

EDebugLevel GameLog::DebugLevel() {
    const Threshold* t = threshold();
    return t ? t->level : static_cast<EDebugLevel>(0);
}

void GameLog::SetDebugLevel(EDebugLevel level) {
    if (Threshold* t = threshold()) t->level = level;
}

bool GameLog::passes(EDebugLevel level) {
    // With the threshold at Warn (3), levels 3 and up pass while Debug (1) and Info (2) are
    // dropped.
    return DebugLevel() <= level;
}

void GameLog::Debug(std::string_view message) {
    emit(EDebugLevel::Debug, log::Level::Info, "[DEBUG]--", message);
}
void GameLog::Info(std::string_view message) {
    emit(EDebugLevel::Info, log::Level::Info, "[INFO]--", message);
}
void GameLog::Warn(std::string_view message) {
    emit(EDebugLevel::Warn, log::Level::Warn, "[WARN]--", message);
}
void GameLog::Error(std::string_view message) {
    emit(EDebugLevel::Error, log::Level::Error, "[ERROR]--", message);
}

}  // namespace qv::game
