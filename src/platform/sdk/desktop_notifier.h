#pragma once
// The desktop's notifications: a title and a body handed to notify-send,
// when the machine has it and a desktop session to show it in. Without one
// the notification is only logged.

#include <string>

namespace qv::sdk {

// Whether a notification can be shown here: a display or a session bus,
// and notify-send on PATH.
bool desktopNotificationsAvailable();
// Shows one notification; false when it could not be handed over.
bool showDesktopNotification(const std::string& title, const std::string& body);

}  // namespace qv::sdk
