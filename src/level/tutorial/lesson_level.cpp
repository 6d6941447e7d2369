/*
 * Keeps one installed level per game context and numbers each installation.
 */
#include "level/tutorial/lesson_level.h"

#include <typeinfo>

#include "core/game_context.h"

namespace qv::game::Lesson {
namespace {

struct Installed {
    LessonLevel* level = nullptr;
    unsigned serial = 0;      // of `level`; 0 with none
    unsigned lastSerial = 0;  // the last number handed out
};

Installed& installed() {
    return GameContext::current().statics<Installed>(typeid(Installed));
}

}  // namespace

LessonLevel* Current() {
    // Asking without a game context is allowed and answers as if no level were installed.
    return GameContext::exists() ? installed().level : nullptr;
}

unsigned Serial() {
    return GameContext::exists() ? installed().serial : 0;
}

void Install(LessonLevel& level) {
    Installed& now = installed();
    now.level = &level;
    // Numbers start at 1 and are not reused after an uninstall.
    now.serial = ++now.lastSerial;
}

void Uninstall(const LessonLevel& level) {
    if (!GameContext::exists()) return;
    Installed& now = installed();
    // A replaced level that uninstalls late must not remove its successor.
    if (now.level != &level) return;
    now.level = nullptr;
    now.serial = 0;
}

}  // namespace qv::game::Lesson
