#pragma once
// The reminder bridge's counterpart on phones of the other family: no fields,
// no behaviour; reminders go through the local-notification service.

namespace qv::game {

class IOSNotification {};

}  // namespace qv::game
