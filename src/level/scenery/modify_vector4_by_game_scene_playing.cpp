/*
 * Copies the level's game clock into a named shader float on each step, using the renderer that
 * onStart looked up.
 */
#include "level/scenery/modify_vector4_by_game_scene_playing.h"

#include "level/scenery/level_run_view.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace qv::game {

void ModifyVector4ByGameScenePlaying::onStart() {
    renderer_ = object().getComponent<MeshRenderer>();
}

void ModifyVector4ByGameScenePlaying::onStep() {
    const LevelRunView* run = levelRun(world());
    // With no live run nothing is written, so the material keeps the last time it was given.
    if (!run || !renderer_) return;
    renderer_->material().setFloat(propertyName, run->mPassedTime);
}

std::unique_ptr<Component> ModifyVector4ByGameScenePlaying::clone() const {
    auto copy = std::make_unique<ModifyVector4ByGameScenePlaying>();
    copy->propertyName = propertyName;
    return copy;
}

}  // namespace qv::game
