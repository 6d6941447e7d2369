/*
 * Answers a rectangle's minimum, preferred and flexible size by asking the active layout providers
 * on its object. It only reads what they report, so the totals of a group are current only after
 * its input calls have run.
 */
#include "platform/canvas/layout_utility.h"

#include <algorithm>

#include "platform/canvas/layout_provider.h"
#include "platform/scene/object.h"

namespace qv::layout {

namespace {

// The value of the highest-priority provider that has an opinion (>= 0); the
// largest one among equals. `fallback` when none has.
template <class Read>
float property(const RectTransform& rect, float fallback, Read read) {
    float value = fallback;
    int best = -1000000;
    for (auto& c : rect.object().components()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        auto* p = dynamic_cast<const LayoutProvider*>(c.get());
        if (!p) continue;
        float v = read(*p);
        // Passed over before priorities are compared, so a high-priority provider without an
        // opinion does not hide a lower one's value.
        if (v < 0) continue;
        int priority = p->layoutPriority();
        // A minimum of 50 at priority 1 beats 80 at priority 0; at equal priority the 80 wins.
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float minSize(const RectTransform& rect, int axis) {
    return axis == 0 ? property(rect, 0, [](const LayoutProvider& p) { return p.minWidth(); })
                     : property(rect, 0, [](const LayoutProvider& p) { return p.minHeight(); });
}

float preferredSize(const RectTransform& rect, int axis) {
    float pref =
        axis == 0 ? property(rect, 0, [](const LayoutProvider& p) { return p.preferredWidth(); })
                  : property(rect, 0, [](const LayoutProvider& p) { return p.preferredHeight(); });
    // A minimum of 120 with a preferred 80 gives 120, so the result never falls below the minimum.
    return std::max(minSize(rect, axis), pref);
}

float flexibleSize(const RectTransform& rect, int axis) {
    return axis == 0
               ? property(rect, 0, [](const LayoutProvider& p) { return p.flexibleWidth(); })
               : property(rect, 0, [](const LayoutProvider& p) { return p.flexibleHeight(); });
}

}  // namespace qv::layout
