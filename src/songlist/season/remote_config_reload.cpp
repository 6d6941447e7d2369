/*
 * Asks RemoteData for the remote configuration once on start, or logs an error if there is no
 * instance yet, and removes its object either way, with no retry.
 */
#include "songlist/season/remote_config_reload.h"

#include "core/game_log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "services/remote_data.h"

namespace qv::game {

void RemoteConfigReload::onStart() {
    if (RemoteData* remote = RemoteData::Instance())
        remote->LoadRemoteConfig();
    else
        GameLog::Error("(RemoteConfigReload)the remote configuration is not there yet");
    world().destroy(object());
}

std::unique_ptr<Component> RemoteConfigReload::clone() const {
    return std::make_unique<RemoteConfigReload>();
}

}  // namespace qv::game
