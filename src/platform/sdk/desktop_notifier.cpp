/*
 * Hands notifications to the notify-send program and reports whether it was started, not whether
 * anything appeared on screen.
 */
#include "platform/sdk/desktop_notifier.h"

#include <cstdlib>

#include "platform/base/log.h"
#include "platform/sdk/spawn_program.h"

namespace qv::sdk {

bool desktopNotificationsAvailable() {
    // One of the three variables is enough; a variable that is set but empty counts too.
    const bool session = std::getenv("DBUS_SESSION_BUS_ADDRESS") || std::getenv("DISPLAY") ||
                         std::getenv("WAYLAND_DISPLAY");
    // PATH is searched only once a session was found.
    return session && onPath("notify-send");
}

bool showDesktopNotification(const std::string& title, const std::string& body) {
    if (!desktopNotificationsAvailable()) {
        log::info("notification (no desktop to show it): {}: {}", title, body);
        return false;
    }
    // "--" ends the options: a title that starts with "-" stays a title.
    return runProgram("notify-send", {"--app-name=Quorvel", "--", title, body});
}

}  // namespace qv::sdk
