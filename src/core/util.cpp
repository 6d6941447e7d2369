/*
 * Helpers without state of their own, for object trees, calendar days, coded counts and name
 * hashes. CodeIntData and DecodeIntData are a pair sharing one factor and offset, and the UTF-8
 * NameHash converts its text and leaves the hashing to the UTF-16 one.
 */
#include "core/util.h"

#include <tuple>
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/base/text.h"
#include "platform/scene/object.h"

namespace qv::game::Util {
namespace {

// The scrambler's fixed factor and offset. Changing them makes saved coded
// counts unreadable.
constexpr std::uint32_t kCodeFactor = 7;
constexpr std::uint32_t kCodeOffset = 1357;

}  // namespace

void ChangeChildrenLayer(Object& object, int layer) {
    object.setLayer(layer);
    for (Object* child : object.children()) ChangeChildrenLayer(*child, layer);
}

void SetTransformToParent(Object& object, Object* parent) {
    // Parenting comes first, so the unit scale, zero position and identity rotation set below are
    // relative to the new parent.
    object.setParent(parent, false);
    Transform& t = object.transform();
    t.setLocalScale(glm::vec3(1));
    t.setLocalPosition(glm::vec3(0));
    t.setLocalRotation(glm::quat(1, 0, 0, 0));
}

void ModifyParticleSystemDuration(Object& object, float time) {
    std::vector<ParticleSystem*> systems;
    object.getComponentsInChildren(systems);
    for (ParticleSystem* system : systems) system->main.duration = time;
}

// Year decides first, then month, then day, so 1 January 2025 is newer than 31 December 2024; the
// same date is not newer.
bool IsNewerDay(const CivilTime& time0, const CivilTime& time1) {
    return std::tie(time0.year, time0.month, time0.day) >
           std::tie(time1.year, time1.month, time1.day);
}

bool IsNewerDay(WallTime time0, WallTime time1) {
    return time0 > time1 && IsNewerDay(toLocalCivil(time0), toLocalCivil(time1));
}

// 10 becomes 10 * 7 + 1357 = 1427.
std::int32_t CodeIntData(std::int32_t score) {
    // Unsigned arithmetic wraps without undefined behaviour.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(score) * kCodeFactor + kCodeOffset);
}

// Undoes CodeIntData in reverse order: 1427 - 1357 = 70, and 70 / 7 = 10. The signed division
// brings negative counts back too; the round trip holds while seven times the count fits in 32
// bits.
std::int32_t DecodeIntData(std::int32_t score) {
    auto shifted = static_cast<std::int32_t>(static_cast<std::uint32_t>(score) - kCodeOffset);
    return shifted / static_cast<std::int32_t>(kCodeFactor);
}

// Characters at even positions feed h1 and those at odd positions h2; a zero character ends the
// name early. All arithmetic is unsigned and wraps at 32 bits.
std::int32_t NameHash(std::u16string_view name) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (std::size_t i = 0; i < name.size() && name[i] != 0; i += 2) {
        h1 = (h1 * 33u) ^ name[i];
        if (i + 1 >= name.size() || name[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ name[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t NameHash(std::string_view name) {
    // The converted text is a temporary that lives until the call returns, long enough for the
    // view on it.
    return NameHash(std::u16string_view(toUtf16(name)));
}

}  // namespace qv::game::Util
