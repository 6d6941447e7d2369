/*
 * Loads the named material file into the world's MaterialLibrary on creation; an empty name or a
 * missing game context skips the load, and a file that is not found is logged.
 */
#include "level/scenery/scene_materials.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/render/material_library.h"
#include "platform/scene/world.h"
#include "resources/package_lookup.h"

namespace qv::game {

void SceneMaterials::onCreate() {
    if (file.empty() || !GameContext::exists()) return;
    PackageLookup package(GameContext::current().contentRoot());
    auto path = package.find(file);
    if (!path) {
        GameLog::Error("scene materials {} are not in the package", file);
        return;
    }
    world().service<MaterialLibrary>().loadFile(path->string());
}

std::unique_ptr<Component> SceneMaterials::clone() const {
    auto copy = std::make_unique<SceneMaterials>();
    // The copy loads its materials in its own onCreate, so it needs the file name.
    copy->file = file;
    return copy;
}

}  // namespace qv::game
