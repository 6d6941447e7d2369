/*
 * On start this makes the crash folder, registers a receiver that ignores its input and keeps the
 * object across scene loads; a folder that cannot be made is logged and stops nothing.
 */
#include "services/crash/exception_handler.h"

#include <system_error>

#include "core/game_context.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "services/sdk/service_backends.h"

namespace qv::game {

void ExceptionHandler::Handler(const std::string&, const std::string&, CrashLogType) {
    // Deliberately empty: crash lines are the crash-report service's business.
}

void ExceptionHandler::OnDestory() {
    ServiceBackends::Instance().crashReport().registerLogCallback({});
}

void ExceptionHandler::onStart() {
    LogPath = GameContext::current().dataDir() / "Crashlog";
    log::info("init Crashlog LogPath:{}", LogPath.string());
    std::error_code ec;
    std::filesystem::create_directories(LogPath, ec);
    if (ec) log::warn("cannot make {}: {}", LogPath.string(), ec.message());
    // Handler is static, so the registration does not depend on this component's lifetime.
    ServiceBackends::Instance().crashReport().registerLogCallback(&ExceptionHandler::Handler);
    object().setKeepAcrossLoads(true);
}

// LogPath is left out because onStart works it out for each copy.
std::unique_ptr<Component> ExceptionHandler::clone() const {
    auto c = std::make_unique<ExceptionHandler>();
    c->IsHandler = IsHandler;
    c->IsQuitWhenException = IsQuitWhenException;
    return c;
}

}  // namespace qv::game
