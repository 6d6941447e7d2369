/*
 * Looks charts up by name in the resource kit and the package, and downloads the ones the kit
 * lacks.
 */
#include "level/note_asset_manager.h"

#include "core/game_log.h"
#include "resources/res_info.h"
#include "resources/resmgr_native.h"

namespace qv::game {

bool NoteAssetManager::CheckNoteFileExist(std::string_view name) const {
    const auto& kit = Resvane::ResmgrNative::Instance();
    return kit.CheckFileExist(kGroup, BundlePath(name)) || kit.CheckNoteResources(name);
}

void NoteAssetManager::Predown(std::string_view name) {
    auto& kit = Resvane::ResmgrNative::Instance();
    const std::string path = BundlePath(name);
    if (kit.CheckFileExist(kGroup, path)) return;
    // The callback takes its own copy of the path, since the download may end after this call has
    // returned.
    kit.Download(kGroup, path,
                 [path](Resvane::ResInfo&, const Resvane::ResError& error) {
                     if (error) GameLog::Info("chart {} not pre-downloaded", path);
                 },
                 {});
}

}  // namespace qv::game
