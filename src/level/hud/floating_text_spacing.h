#pragma once
// Floating texts rise from one spot, one for each event: a boss hit text for
// each tap (250 units in 0.6 s, quick at first and slowing at the top), a
// score text for each scoring buff (43 units in 0.75 s). At a quick run of
// taps (a dozen or more a second) each copy would cover most of the one
// before, and later copies catch up with the slowing ones: the column would
// read as a smear. So a copy is drawn only where it sits clear of every copy
// already drawn, and an older copy stops being drawn once a newer drawn one
// reaches it. The column shows a text every few taps, each whole; the boss's
// last count always shows. Copies not drawn still rise, fade and go back to
// the pool like the others.

#include <vector>

#include "platform/canvas/ui_rect.h"
#include "platform/scene/object_id.h"

namespace qv {
class RectTransform;
class World;
}  // namespace qv

namespace qv::game::FloatingTextSpacing {

// The box a floating text covers in its parent's space, at its scale of now, in
// canvas units.
UiRect boxOf(const RectTransform& rect, float scale);

// Whether `box` overlaps none of the drawn texts among `live`.
bool clearOfDrawn(World& world, const std::vector<ObjectId>& live, const UiRect& box);

// Stops drawing each text of `live` (oldest first) that a newer drawn one
// overlaps.
void keepApart(World& world, const std::vector<ObjectId>& live);

}  // namespace qv::game::FloatingTextSpacing
