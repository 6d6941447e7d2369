/*
 * Enters the scenery components in the component registry, each under a text name with the members
 * that can be set by name. A field ties a name to a value and a reference ties one to another
 * object. Most entries point straight at a member, while the lightmap list needs small functions,
 * because its entries are vector elements that may not exist yet. The names are plain strings, so
 * renaming a member in C++ leaves its registered name as it was. The work is done once, on the
 * first call of registerSceneryComponents.
 */
#include "level/scenery/register_scenery_components.h"

#include "level/scenery/camera_shake.h"
#include "level/scenery/chase_camera.h"
#include "level/scenery/color_controller.h"
#include "level/scenery/delay_enable_anim.h"
#include "level/scenery/eluosifangkuai.h"
#include "level/scenery/fever_dressing_caption.h"
#include "level/scenery/game_object_width.h"
#include "level/scenery/ground_controller.h"
#include "level/scenery/into_camera_alpha_changer.h"
#include "level/scenery/low_level_auto_disable.h"
#include "level/scenery/low_level_particle_system_modifyer.h"
#include "level/scenery/material_color_record.h"
#include "level/scenery/modify_vector4_by_game_scene_playing.h"
#include "level/scenery/move_action_script.h"
#include "level/scenery/particle_stop_when_game_stop.h"
#include "level/scenery/prefab_lightmap_data.h"
#include "level/scenery/road_unit.h"
#include "level/scenery/rotate_helper.h"
#include "level/scenery/rotation_dont_change.h"
#include "level/scenery/scene_action_behavior.h"
#include "level/scenery/scene_materials.h"
#include "level/scenery/scene_object_maker.h"
#include "level/scenery/scenery_preview.h"
#include "platform/anim/particle_system.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/renderable.h"
#include "platform/scene/component_registry.h"

namespace qv::game {
namespace {

// rendererList as numbered fields: renderer0, lightmapIndex0,
// lightmapOffsetScale0, renderer1, ...
void definePrefabLightmapData() {
    auto data = ComponentRegistry::define<PrefabLightmapData>("PrefabLightmapData");
    // Registers 32 times 3 names, numbered 0 to 31. The list itself can grow longer in code, but
    // later entries have no name here.
    for (std::size_t i = 0; i < PrefabLightmapData::kMaxEntries; ++i) {
        // For i = 7 the names are renderer7, lightmapIndex7 and lightmapOffsetScale7.
        const std::string n = std::to_string(i);
        // The functions outlive this loop, so each one captures i by value; a captured reference
        // would dangle.
        data.reference(
                "renderer" + n,
                std::function<void(PrefabLightmapData&, Object*)>(
                    [i](PrefabLightmapData& d, Object* target) {
                        // entry(i) adds what is missing: setting renderer2 on an empty list also
                        // makes entries 0 and 1, which have no renderer and which LoadLightmap
                        // passes over. A null target clears the link.
                        d.entry(i).renderer = target ? target->getComponent<Renderable>() : nullptr;
                    }),
                [i](const PrefabLightmapData& d) {
                    // Reading must not grow the list, so an entry that is not there answers with
                    // no object.
                    return i < d.rendererList.size() ? referencedObject(d.rendererList[i].renderer)
                                                     : nullptr;
                },
                &isComponentOf<Renderable>)
            .field("lightmapIndex" + n, std::function<bool(PrefabLightmapData&, std::string_view)>(
                                            [i](PrefabLightmapData& d, std::string_view t) {
                                                // The entry is made before the text is parsed, so it
                                                // exists even if parsing fails. An entry that gets
                                                // only an index and no renderer has no effect in
                                                // LoadLightmap.
                                                return parseField(t, d.entry(i).lightmapIndex);
                                            }))
            .field("lightmapOffsetScale" + n,
                   std::function<bool(PrefabLightmapData&, std::string_view)>(
                       [i](PrefabLightmapData& d, std::string_view t) {
                           // Goes through entry(i) like the other two, so the three names of one
                           // number can be set in any order.
                           return parseField(t, d.entry(i).lightmapOffsetScale);
                       }));
    }
}

}  // namespace

void registerSceneryComponents() {
    // Lets several callers ask for registration without defining a component twice. The flag is a
    // plain bool, so the calls must not overlap on different threads.
    static bool done = false;
    if (done) return;
    done = true;

    ComponentRegistry::define<RoadUnit>("RoadUnit")
        .field("offset", &RoadUnit::offset)
        .field("mLenth", &RoadUnit::mLenth);
    // The runner is set by the level driver and the piece length comes from childObj, so neither
    // is registered. With the default rate, a local Y scale of 4 gives pieces of 4 / 0.13333334,
    // about 30 units.
    ComponentRegistry::define<GroundController>("GroundController")
        .reference("childObj", &GroundController::childObj)
        .field("rate", &GroundController::rate);
    ComponentRegistry::define<ColorController>("ColorController")
        .reference("mLight", &ColorController::mLight)
        .reference("environment", &ColorController::environment)
        .field("duration", &ColorController::duration)
        .field("interval", &ColorController::interval);
    // allRenderers has no name here because CollectRenderers clears and refills it at run time.
    ComponentRegistry::define<MaterialColorRecord>("MaterialColorRecord")
        .field("colorChangeId", &MaterialColorRecord::colorChangeId)
        .field("isParticleSystem", &MaterialColorRecord::isParticleSystem)
        .field("materialIndex", &MaterialColorRecord::materialIndex);
    ComponentRegistry::define<GameObjectWidth>("GameObjectWidth")
        .field("width", &GameObjectWidth::width);
    ComponentRegistry::define<SceneObjectMaker>("SceneObjectMaker");
    ComponentRegistry::define<SceneActionBehavior>("SceneActionBehavior");
    // direction and _moveSpeed are not offered, since onStart overwrites both and a value set here
    // would be lost.
    ComponentRegistry::define<MoveActionScript>("MoveActionScript");
    ComponentRegistry::define<ChaseCamera>("ChaseCamera")
        .reference("MoveTo", &ChaseCamera::MoveTo)
        .reference("RollTarget", &ChaseCamera::RollTarget)
        .field("ChaseTime", &ChaseCamera::ChaseTime);
    ComponentRegistry::define<CameraShake>("CameraShake")
        .reference("followTransform", &CameraShake::followTransform)
        .field("shakeTimeValue", &CameraShake::shakeTimeValue)
        .field("shakeAmount", &CameraShake::shakeAmount)
        .field("shakeVector3", &CameraShake::shakeVector3);
    // These are the same four settings that the component's clone copies. A new setting has to be
    // added in both places, or copies of a template fall back to its default. With the defaults,
    // one step lasts 0.25 / 10 = 0.025 seconds.
    ComponentRegistry::define<IntoCameraAlphaChanger>("IntoCameraAlphaChanger")
        .field("colorProperty", &IntoCameraAlphaChanger::colorProperty)
        .field("isSharedMaterial", &IntoCameraAlphaChanger::isSharedMaterial)
        .field("duration", &IntoCameraAlphaChanger::duration)
        .field("times", &IntoCameraAlphaChanger::times);
    ComponentRegistry::define<FeverCaptionPlacer>("FeverCaptionPlacer")
        .field("screenPoint", &FeverCaptionPlacer::screenPoint)
        .field("depth", &FeverCaptionPlacer::depth)
        .field("pixelsPerUnit", &FeverCaptionPlacer::pixelsPerUnit);
    ComponentRegistry::define<ParticleStopWhenGameStop>("ParticleStopWhenGameStop");
    ComponentRegistry::define<LowLevelAutoDisable>("LowLevelAutoDisable")
        .field("needAlwaysExcute", &LowLevelAutoDisable::needAlwaysExcute)
        .field("needHardDisable", &LowLevelAutoDisable::needHardDisable);
    // Both limits start at 0, so a component that sets neither gets a burst of 0 particles when
    // effects are off.
    ComponentRegistry::define<LowLevelParticleSystemModifyer>("LowLevelParticleSystemModifyer")
        .field("burstMin", &LowLevelParticleSystemModifyer::burstMin)
        .field("burstMax", &LowLevelParticleSystemModifyer::burstMax);
    // Kept in a function of its own because its names are built in a loop.
    definePrefabLightmapData();
    ComponentRegistry::define<RotateHelper>("RotateHelper");
    ComponentRegistry::define<RotationDontChange>("RotationDontChange");
    ComponentRegistry::define<DelayEnableAnim>("DelayEnableAnim")
        .field("delay", &DelayEnableAnim::delay)
        .reference("target", &DelayEnableAnim::target);
    ComponentRegistry::define<effectDisable>("effectDisable");
    ComponentRegistry::define<eluosifangkuai>("eluosifangkuai")
        .field("speed", &eluosifangkuai::speed)
        .field("ItemPos", &eluosifangkuai::ItemPos);
    ComponentRegistry::define<ModifyVector4ByGameScenePlaying>("ModifyVector4ByGameScenePlaying")
        .field("propertyName", &ModifyVector4ByGameScenePlaying::propertyName);
    ComponentRegistry::define<SceneMaterials>("SceneMaterials")
        .field("file", &SceneMaterials::file);
    ComponentRegistry::define<SceneryPreview>("SceneryPreview")
        .field("scene", &SceneryPreview::scene)
        .field("roadUnit", &SceneryPreview::roadUnit)
        .field("speed", &SceneryPreview::speed)
        .field("colorEvery", &SceneryPreview::colorEvery)
        .field("shakeEvery", &SceneryPreview::shakeEvery)
        .field("cameraObjectAt", &SceneryPreview::cameraObjectAt)
        .reference("runner", &SceneryPreview::runner)
        .reference("cameraObjects", &SceneryPreview::cameraObjects);
}

}  // namespace qv::game
