#pragma once
// Prepares "<data folder>/Crashlog" and registers with the crash-report
// service as the receiver of its log lines. It writes nothing: the folder
// stays empty and every line is dropped.

#include <filesystem>
#include <string>

#include "platform/scene/component.h"
#include "services/sdk/crash_report_sdk.h"

namespace qv::game {

class ExceptionHandler : public Component {
  public:
    bool IsHandler = true;            // not read
    bool IsQuitWhenException = true;  // not read
    std::filesystem::path LogPath;

    static void Handler(const std::string& logString, const std::string& stackTrace,
                        CrashLogType type);
    // Removes the receiver again; nothing calls it.
    void OnDestory();

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
