#pragma once
// The device's local notifications: one-shot and repeating reminders by id,
// cancelled by id, and the shown ones removed. LocalNotifications is the local
// backend: the schedule lives in "reminders.json" in the data folder (so it
// outlives the process, as a device's would), and while the game runs a due
// reminder is shown through the desktop's notifications.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/clock.h"

namespace qv::game {

struct LocalNotification {
    std::string callbackObject;  // the object whose methods the service calls back
    std::string eventId;
    int id = 0;
    std::chrono::seconds delay{0};     // until the first showing
    std::chrono::seconds interval{0};  // repeating ones; 0 for a one-shot
    std::string title;
    std::string body;
    std::uint32_t backgroundRgba = 0xFFFFFFFF;
    bool sound = false, vibrate = false, lights = false;
    std::string bigIcon;
    std::string soundName;
    std::string channel;
};

class LocalNotificationsSdk {
  public:
    using ReceiveFn = std::function<void(const std::string& eventId)>;
    virtual ~LocalNotificationsSdk() = default;
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void scheduleRepeating(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void clearShown() = 0;
    // Called when a reminder is shown (the receiver's "OnPushMsgReceive").
    virtual void setReceiver(ReceiveFn onReceive) = 0;
    // Shows what is due at `now`; the game calls it every frame.
    virtual void deliverDue(WallTime now) = 0;
};

// One entry of the schedule file.
struct ScheduledReminder {
    int id = 0;
    std::string eventId;
    std::string title;
    std::string body;
    WallTime due;
    std::chrono::seconds interval{0};
    friend bool operator==(const ScheduledReminder&, const ScheduledReminder&) = default;
};

class LocalNotifications final : public LocalNotificationsSdk {
  public:
    static constexpr std::string_view kFileName = "reminders.json";
    // The longest gap between the showings of a repeating reminder.
    static constexpr std::chrono::seconds kMaxInterval = std::chrono::hours(24 * 366);

    void schedule(const LocalNotification& notification) override;
    void scheduleRepeating(const LocalNotification& notification) override;
    void cancel(int id) override;
    void clearShown() override;
    void setReceiver(ReceiveFn onReceive) override { onReceive_ = std::move(onReceive); }
    void deliverDue(WallTime now) override;

    // The schedule file as it stands: {"scheduled": [...], "shown": [ids]}.
    std::vector<ScheduledReminder> scheduled() const;
    std::vector<int> shown() const;
    // How a reminder reaches the player; the desktop's notifications by default.
    std::function<bool(const std::string& title, const std::string& body)> show;

  private:
    void add(const LocalNotification& n, std::chrono::seconds interval);
    void load() const;  // the file, once; later changes are written through
    static void readSchedule(const nlohmann::json& file, std::vector<ScheduledReminder>& list,
                             std::vector<int>& shown);
    void save() const;
    ReceiveFn onReceive_;
    mutable bool loaded_ = false;
    mutable std::vector<ScheduledReminder> list_;
    mutable std::vector<int> shown_;
};

}  // namespace qv::game
