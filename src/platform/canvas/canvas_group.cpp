/*
 * Answers, for any object, how the groups on it and above it combine. Groups register themselves
 * in their object's UiNode when created, and the queries climb the parents reading those nodes, so
 * nothing is cached and a changed field counts at the next query.
 */
#include "platform/canvas/canvas_group.h"

#include "platform/canvas/ui_nodes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv {

namespace {

// Calls visit(group) for each enabled group from the object up, until a group
// that ignores its parents; visit returns false to stop early.
template <class Visit>
void walkGroups(const Object& object, Visit visit) {
    auto& nodes = UiNodes::of(object.world());
    for (const Object* o = &object; o; o = o->parent()) {
        UiNode* n = nodes.find(o);
        const CanvasGroup* g = n ? n->group : nullptr;
        // A disabled or destroyed group is passed over completely: its ignoreParentGroups does not
        // end the walk either.
        if (!g || g->destroyed() || !g->enabled()) continue;
        if (!visit(*g)) return;
        // Tested after the visit, so the group that cuts the chain still counts itself.
        if (g->ignoreParentGroups) return;
    }
}

}  // namespace

float CanvasGroup::alphaOf(const Object& object) {
    float a = 1;
    walkGroups(object, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.8 give 0.4; with no group the result stays 1.
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::interactableOf(const Object& object) {
    bool result = true;
    walkGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable) result = false;
        // Returning false ends the walk, since one locked group settles the answer.
        return result;
    });
    return result;
}

bool CanvasGroup::blocksRaycastsOf(const Object& object) {
    bool result = true;
    walkGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) result = false;
        return result;
    });
    return result;
}

void CanvasGroup::onCreate() {
    UiNodes::of(world()).at(object()).group = this;
}

void CanvasGroup::onDestroy() {
    auto& nodes = UiNodes::of(world());
    // The slot is cleared only if it still points here, so another group registered on the same
    // node is kept.
    if (UiNode* node = nodes.find(&object()); node && node->group == this) {
        node->group = nullptr;
        nodes.release(object());
    }
}

std::unique_ptr<Component> CanvasGroup::clone() const {
    // A field added to the class must be copied here too, or clones get its default.
    auto c = std::make_unique<CanvasGroup>();
    c->alpha = alpha;
    c->interactable = interactable;
    c->blocksRaycasts = blocksRaycasts;
    c->ignoreParentGroups = ignoreParentGroups;
    return c;
}

}  // namespace qv
