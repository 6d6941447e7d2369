#include "services/push/daily_push.h"

#include <chrono>

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/quit_request.h"
#include "data/ui_localization.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "services/push/android_callback.h"
#include "services/sdk/service_backends.h"

namespace qv::game {
namespace {

LocalNotificationsSdk& service() {
    return ServiceBackends::Instance().notifications();
}

int secondsOfDay(int hour, int minute, int second) {
    return (hour * 60 + minute) * 60 + second;
}

}  // namespace

void DailyPush::Stop(int id) {
    service().cancel(id);
}

void DailyPush::ClearNotifications() {
    log::info("[LNPush]clear push");
    service().clearShown();
    for (int id : {EnergyPushID, WelcomePushID, MusicPushID, UniversalPushID}) Stop(id);
}

bool DailyPush::TaskGetPushConfig() {
    // The data folder's copy wins over the packaged one; there is no falling
    // back from one to the other. Read as a plain file, never as an address.
    std::filesystem::path path = rootPath / pushconfigname;
    if (!pathExists(path))
        path = GameContext::current().contentRoot() / "services" / pushconfigname;
    const auto text = readFileText(path);
    if (!text) {
        log::warn("[ERROR]本地文件出现问题 cannot read {}", path.string());
        return false;
    }
    pushConfig = PushConfig::Parse(*text);
    if (!pushConfig) GameLog::Error("{}: fewer than seven lines; no reminders", path.string());
    return true;
}

void DailyPush::DailyRewardPush() {
    if (!pushConfig) return;
    const auto time = FirstTimeOf(pushConfig->pushtimeA);
    if (!time) {
        GameLog::Error("pushconfig.txt: \"{}\" holds no time hh:mm; no reminder",
                       pushConfig->pushtimeA);
        return;
    }
    const CivilTime now = toLocalCivil(GameContext::current().clock().now());
    // target - now, in seconds of the local day.
    const int untilTarget =
        secondsOfDay(time->hour, time->minute, 0) - secondsOfDay(now.hour, now.minute, now.second);
    LocalNotification n;
    n.callbackObject = "AndroidCallback";
    n.id = UniversalPushID;
    n.title = UILocalization::Name("pushtitle");
    n.body = UILocalization::Name("pushcontent");
    n.backgroundRgba = 0xFFFFFFFF;
    n.bigIcon = "bigicon";
    n.channel = "default";
    // Only the hour decides: later in the reminder's own hour, today gets none.
    if (now.hour < time->hour) {
        n.eventId = "Music";
        n.delay = std::chrono::seconds(untilTarget);
        service().schedule(n);
    } else {
        Stop(UniversalPushID);
        Stop(MusicPushID);
        n.eventId = "Reward";
        n.delay = std::chrono::seconds(untilTarget + 24 * 3600);
        n.interval = std::chrono::hours(24);
        service().scheduleRepeating(n);
    }
    GameLog::Debug("reminder {} in {} s", n.eventId, n.delay.count());
}

void DailyPush::onStart() {
    rootPath = GameContext::current().dataDir() / "_assets";
    ClearNotifications();
    service().setReceiver([](const std::string& eventId) {
        if (AndroidCallback* receiver = AndroidCallback::instance())
            receiver->OnPushMsgReceive(eventId);
    });
    // The only place the game stops on its own for a missing file.
    if (!TaskGetPushConfig()) requestQuit(1);
}

void DailyPush::onStep() {
    service().deliverDue(GameContext::current().clock().now());
}

void DailyPush::onAppFocus(bool focused) {
    if (focused)
        ClearNotifications();
    else
        DailyRewardPush();
}

std::unique_ptr<Component> DailyPush::clone() const {
    return std::make_unique<DailyPush>();
}

}  // namespace qv::game
