#pragma once
// Small game helpers: object trees, the calendar-day test of the daily rules,
// the scrambler of saved counts and the name hash that derives the ids of
// imported songs. Util is a namespace so the facade can add its one-call level
// start (QuickPlay) beside these where the facade lives.

#include <cstdint>
#include <string_view>

#include "platform/base/clock.h"

namespace qv {
class Object;
}

namespace qv::game::Util {

// Sets the render layer (0..31) of object and of all its descendants,
// inactive ones included.
void ChangeChildrenLayer(Object& object, int layer);

// Puts object under parent (none: the scene root), then resets its local
// placement: scale (1, 1, 1), position (0, 0, 0), no rotation.
void SetTransformToParent(Object& object, Object* parent);

// Sets the cycle length, in seconds, of every active particle system on
// object and its active descendants.
void ModifyParticleSystemDuration(Object& object, float time);

// True when time0 lies on a later calendar date than time1 (a later year; or
// the same year and a later month; or the same month and a later day). Two
// times of one date give false, as does an earlier time0.
bool IsNewerDay(const CivilTime& time0, const CivilTime& time1);
// The same on the machine's local calendar.
bool IsNewerDay(WallTime time0, WallTime time1);

// The scrambler of counts saved in coded form: code = x * F + C in wrapping
// 32-bit arithmetic, decode = (code - C) / F truncated toward zero. F and C
// are fixed, so saves stay readable; Decode(Code(x)) == x whenever x * F + C
// fits in 32 bits.
std::int32_t CodeIntData(std::int32_t score);
std::int32_t DecodeIntData(std::int32_t score);

// The 32-bit name hash over UTF-16 code units, stopping at the end or at a
// unit 0: two accumulators start at 5381; units are taken in pairs, the first
// updating h1 = (h1 * 33) ^ unit, the second h2 = (h2 * 33) ^ unit; the hash
// is h1 + h2 * 1566083941, all wrapping. The same name gives the same hash on
// every run, since imported songs key their saves on it ("abc": 1099313834).
std::int32_t NameHash(std::u16string_view name);
// The same over a UTF-8 name (read as UTF-16 code units).
std::int32_t NameHash(std::string_view name);

}  // namespace qv::game::Util
