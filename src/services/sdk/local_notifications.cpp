#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/files.h"
#include "platform/sdk/desktop_notifier.h"
#include "services/sdk/local_notifications_sdk.h"

namespace qv::game {
namespace {

std::filesystem::path scheduleFile() {
    return GameContext::current().dataDir() / LocalNotifications::kFileName;
}

// Whole intervals from `due` to `now` (due <= now, interval > 0), counted on
// whole seconds so far-apart dates do not overflow the clock's finer unit;
// it can be one more than the exact count only when that lands after `now`.
std::int64_t stepsBehind(WallTime due, WallTime now, std::chrono::seconds interval) {
    using std::chrono::seconds;
    const seconds behind = std::chrono::floor<seconds>(now).time_since_epoch() -
                           std::chrono::floor<seconds>(due).time_since_epoch();
    return behind / interval;
}

WallTime nowOfGame() {
    return GameContext::current().clock().now();
}

}  // namespace

void LocalNotifications::load() const {
    if (loaded_) return;
    loaded_ = true;
    const auto text = readFileText(scheduleFile());
    if (!text) return;
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    if (!file.is_object()) {
        GameLog::Warn("reminders: {} is not a JSON object; starting afresh",
                      scheduleFile().string());
        return;
    }
    try {
        readSchedule(file, list_, shown_);
    } catch (const nlohmann::json::exception&) {
        GameLog::Warn("reminders: {} is damaged; starting afresh", scheduleFile().string());
        list_.clear();
        shown_.clear();
    }
}

void LocalNotifications::readSchedule(const nlohmann::json& file,
                                      std::vector<ScheduledReminder>& list,
                                      std::vector<int>& shown) {
    for (const auto& e : file.value("scheduled", nlohmann::json::array())) {
        if (!e.is_object()) continue;
        const auto due = parseIsoDateTime(e.value("due", std::string()));
        if (!due) continue;
        const int id = e.value("id", 0);
        // 0 marks a one-shot; a repeating one steps by 1 s up to kMaxInterval.
        const auto interval = std::chrono::seconds(e.value("interval_s", std::int64_t{0}));
        if (interval.count() < 0 || interval > kMaxInterval) {
            GameLog::Warn(
                "reminders: {} holds reminder {} with interval_s {} (0 for a one-shot, "
                "else 1 to {}); dropped it",
                scheduleFile().string(), id, interval.count(), kMaxInterval.count());
            continue;
        }
        list.push_back({id, e.value("event", std::string()), e.value("title", std::string()),
                        e.value("body", std::string()), *due, interval});
    }
    for (const auto& id : file.value("shown", nlohmann::json::array()))
        if (id.is_number_integer()) shown.push_back(id.get<int>());
}

void LocalNotifications::save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const ScheduledReminder& r : list_)
        list.push_back({{"id", r.id},
                        {"event", r.eventId},
                        {"title", r.title},
                        {"body", r.body},
                        {"due", formatIsoDateTime(r.due)},
                        {"interval_s", r.interval.count()}});
    const nlohmann::json file = {{"scheduled", list}, {"shown", shown_}};
    if (!writeFileAtomic(scheduleFile(), file.dump(2) + "\n"))
        GameLog::Warn("reminders: cannot write {}", scheduleFile().string());
}

void LocalNotifications::add(const LocalNotification& n, std::chrono::seconds interval) {
    load();
    // A reminder's id names it: scheduling an id again replaces it.
    std::erase_if(list_, [&](const ScheduledReminder& r) { return r.id == n.id; });
    list_.push_back({n.id, n.eventId, n.title, n.body, nowOfGame() + n.delay, interval});
    save();
}

void LocalNotifications::schedule(const LocalNotification& n) {
    add(n, std::chrono::seconds(0));
}

void LocalNotifications::scheduleRepeating(const LocalNotification& n) {
    if (n.interval.count() <= 0 || n.interval > kMaxInterval) {
        GameLog::Warn(
            "reminders: repeating reminder {} refused: interval {} s is not 1 to {} s "
            "(schedule {} left as it was)",
            n.id, n.interval.count(), kMaxInterval.count(), scheduleFile().string());
        return;
    }
    add(n, n.interval);
}

void LocalNotifications::cancel(int id) {
    load();
    const auto before = list_.size();
    std::erase_if(list_, [id](const ScheduledReminder& r) { return r.id == id; });
    if (list_.size() != before) save();
}

void LocalNotifications::clearShown() {
    load();
    if (shown_.empty()) return;
    shown_.clear();
    save();
}

void LocalNotifications::deliverDue(WallTime now) {
    load();
    bool changed = false;
    for (std::size_t i = 0; i < list_.size();) {
        ScheduledReminder& r = list_[i];
        if (r.due > now) {
            ++i;
            continue;
        }
        const bool handed =
            show ? show(r.title, r.body) : sdk::showDesktopNotification(r.title, r.body);
        GameLog::Debug("reminder {} shown{}", r.id, handed ? "" : " in the log only");
        if (std::find(shown_.begin(), shown_.end(), r.id) == shown_.end()) shown_.push_back(r.id);
        if (onReceive_) onReceive_(r.eventId);
        changed = true;
        if (r.interval.count() > 0) {
            // The next showing after now: a game that slept past several days
            // shows one reminder, not one for each missed day. Counted in
            // whole steps at once, so a tiny interval and a due date long
            // past cost no long loop; the count is within one step, and the
            // loop settles that step.
            r.due += r.interval * stepsBehind(r.due, now, r.interval);
            while (r.due <= now) r.due += r.interval;
            ++i;
        } else {
            list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (changed) save();
}

std::vector<ScheduledReminder> LocalNotifications::scheduled() const {
    load();
    return list_;
}

std::vector<int> LocalNotifications::shown() const {
    load();
    return shown_;
}

}  // namespace qv::game
