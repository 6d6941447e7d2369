#pragma once
// One reminder a day to come back: whenever the game loses focus it schedules
// a local notification at the time "pushconfig.txt" gives; whenever it gains
// focus (also at start) every shown and scheduled reminder of the game goes.
// The configuration is the copy in "<data folder>/_assets" when there is
// one, else the packaged one; it is read once per start.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "services/push/push_config.h"

namespace qv::game {

class DailyPush : public Component {
  public:
    static constexpr int EnergyPushID = 2;
    static constexpr int WelcomePushID = 3;
    static constexpr int CloudMessage = 4;
    static constexpr int MusicPushID = 5;
    static constexpr int UniversalPushID = 6;
    static constexpr std::string_view pushconfigname = "pushconfig.txt";

    std::optional<PushConfig> pushConfig;
    std::filesystem::path rootPath;  // "<data folder>/_assets"

    static void Stop(int id);
    static void ClearNotifications();
    // Schedules today's reminder (or the daily one from tomorrow) from now.
    void DailyRewardPush();
    // Reads the configuration; false (after the warning) when the chosen copy
    // cannot be read.
    bool TaskGetPushConfig();

    void onStart() override;
    void onStep() override;
    void onAppFocus(bool focused) override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
