/*
 * Makes the tap and drag effects and keeps them by id for later use. The manager's InitEffect
 * creates both at once, then starts a routine that measures the Guide canvas one frame later and
 * moves the effects under it. The controller makes a separate tap effect of its own, which that
 * routine does not move.
 */
#include "ui/common/click_effect_manager.h"

#include "platform/anim/particle_system.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "ui/ui_control.h"
#include "ui/ui_root.h"
#include "ui/ui_templates.h"

namespace qv::game {
namespace {

Object* makeEffect(World& world, const char* name) {
    auto prefab = loadUiTemplate(name);
    if (!prefab) return nullptr;
    Object* made = prefab->instantiate(world);
    if (made) AdoptUiLayer(*made);
    return made;
}

}  // namespace

void ClickEffectManager::InitEffect() {
    Object* tap = makeEffect(world(), "Effect/HitFX");
    Object* drag = makeEffect(world(), "Effect/DragFX");
    clickEffect = tap ? tap->id() : ObjectId{};
    dragEffect = drag ? drag->id() : ObjectId{};
    // The tap effect's particle system is taken from its first child, the drag effect's from its
    // root object.
    if (tap && !tap->children().empty())
        clickParticleSystem = tap->children().front()->getComponent<ParticleSystem>();
    if (drag) holdParticleSystem = drag->getComponent<ParticleSystem>();
    startRoutine(*this, SetSize());
    isFirst = true;
}

Routine ClickEffectManager::SetSize() {
    co_await nextFrame();
    UIRoot* root = UIRoot::Instance();
    Object* guide = root ? root->RootLayer(ECanvasLayer::Guide) : nullptr;
    // Without a Guide layer the effects stay where they were made and canvasSize keeps its value.
    if (!guide) co_return;
    if (auto* rect = RectTransform::find(guide)) canvasSize = rect->size();
    for (ObjectId id : {clickEffect, dragEffect})
        if (Object* effect = world().get(id)) {
            effect->setParent(guide, true);
            // Set after the move, so that any scale the new parent brought about is replaced by 1.
            effect->transform().setLocalScale(glm::vec3(1));
        }
}

void ClickEffectController::InitEffect() {
    Object* made = makeEffect(world(), "Effect/HitFX");
    effectObject = made ? made->id() : ObjectId{};
}

}  // namespace qv::game
