/*
 * Describes the character components to ComponentRegistry, tying a name string to each listed
 * member or action. registerCharacterComponents is the way in: it runs the two define functions,
 * then describes the two smaller components inline, and a flag turns repeated calls into no-ops.
 * Fixed-size arrays are not registered as a whole; two helper templates split them into one
 * reference per slot, for object ids or for component refs. The strings are the keys, so changing
 * one cuts off data written under the old name.
 */
#include "level/character/register_character_components.h"

#include <string>

#include "level/character/character_preview.h"
#include "level/character/player_effect.h"
#include "level/character/rotator.h"
#include "level/character/unit_info.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

namespace {

// Array entries are written as fields named after the array and the index:
// beatEffect0 .. beatEffect3.
template <class T, std::size_t N>
void objectArray(ComponentRegistry::Builder<T>& builder, const std::string& name,
                 std::array<ObjectId, N> T::*member) {
    // Both lambdas capture the index by value, because they are used after the loop has moved on.
    // Setting an empty target stores a default ObjectId.
    for (std::size_t i = 0; i < N; ++i)
        builder.reference(
            name + std::to_string(i),
            [member, i](T& c, Object* target) {
                (c.*member)[i] = target ? target->id() : ObjectId{};
            },
            [member, i](const T& c) { return referencedObject(c, (c.*member)[i]); });
}

// Does the same for slots that hold a component: the setter takes an object and looks up its C, or
// stores null for an empty target. The builder also gets isComponentOf<C>, since a slot stands for
// a C and not for just an object.
template <class T, class C, std::size_t N>
void componentArray(ComponentRegistry::Builder<T>& builder, const std::string& name,
                    std::array<Ref<C>, N> T::*member) {
    for (std::size_t i = 0; i < N; ++i)
        builder.reference(
            name + std::to_string(i),
            [member, i](T& c, Object* target) {
                (c.*member)[i] = target ? target->getComponent<C>() : nullptr;
            },
            [member, i](const T& c) { return referencedObject((c.*member)[i]); },
            &isComponentOf<C>);
}

void defineUnitInfo() {
    auto unit = ComponentRegistry::define<UnitInfo>("UnitInfo");
    // Enum values go by the names paired with them here, so a value added to either enum needs its
    // own pair.
    unit.field("UnitID", &UnitInfo::UnitID)
        .reference("Model", &UnitInfo::Model)
        .enumField("UnitType", &UnitInfo::UnitType, {{"EUT_Player", EUnitType::EUT_Player}})
        .enumField("State", &UnitInfo::State,
                   {{"Normal", UnitState::Normal}, {"Die", UnitState::Die}})
        .field("initialization", &UnitInfo::initialization)
        .reference("tailEffect", &UnitInfo::tailEffect);
    objectArray(unit, "bodyEffects", &UnitInfo::bodyEffects);
}

void definePlayerEffect() {
    auto rig = ComponentRegistry::define<PlayerEffect>("PlayerEffect");
    rig.reference("cameraTarget", &PlayerEffect::cameraTarget)
        .reference("missEffect", &PlayerEffect::missEffect)
        .reference("diamondBeatTF", &PlayerEffect::diamondBeatTF)
        .reference("starBeatTF", &PlayerEffect::starBeatTF)
        .reference("bombTransform", &PlayerEffect::bombTransform)
        .field("reviveName", &PlayerEffect::reviveName);
    // N is deduced from the member's type, so resizing an array in PlayerEffect changes the set of
    // names without an edit here.
    componentArray(rig, "bossExplodeEffect", &PlayerEffect::bossExplodeEffect);
    componentArray(rig, "beatEffect", &PlayerEffect::beatEffect);
    objectArray(rig, "whirlWeaponEffect", &PlayerEffect::whirlWeaponEffect);
    objectArray(rig, "clickPanel", &PlayerEffect::clickPanel);
    objectArray(rig, "hitBladeEffect", &PlayerEffect::hitBladeEffect);
}

}  // namespace

void registerCharacterComponents() {
    static bool done = false;
    if (done) return;
    // Set before the definitions run, so a nested call would return at once too.
    done = true;
    defineUnitInfo();
    definePlayerEffect();
    ComponentRegistry::define<Rotator>("Rotator").field("speed", &Rotator::speed);
    ComponentRegistry::define<CharacterPreview>("CharacterPreview")
        .field("actorId", &CharacterPreview::actorId)
        .field("weaponId", &CharacterPreview::weaponId)
        .field("rig", &CharacterPreview::rig)
        .reference("camera", &CharacterPreview::camera)
        .field("runSpeed", &CharacterPreview::runSpeed)
        .field("holdAfter", &CharacterPreview::holdAfter)
        .field("startDelay", &CharacterPreview::startDelay)
        .reference("road", &CharacterPreview::road)
        .field("roadTile", &CharacterPreview::roadTile)
        .action("miss", &CharacterPreview::miss)
        .action("revive", &CharacterPreview::revive)
        .action("nextWeapon", &CharacterPreview::nextWeapon)
        .action("toggleFever", &CharacterPreview::toggleFever);
}

}  // namespace qv::game
