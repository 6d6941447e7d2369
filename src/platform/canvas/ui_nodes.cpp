#include "platform/canvas/ui_nodes.h"

#include "platform/scene/world.h"

namespace qv {

namespace {

// The last world asked for: the walks ask many times a frame, and a service
// lookup hashes a type name each time.
struct LastWorld {
    const World* world = nullptr;
    UiNodes* nodes = nullptr;
};
LastWorld& last() {
    static LastWorld l;
    return l;
}

}  // namespace

UiNodes::UiNodes(World& world) : world_(&world) {}

UiNodes::~UiNodes() {
    if (last().nodes == this) last() = {};
}

UiNodes& UiNodes::of(const World& world) {
    LastWorld& l = last();
    if (l.world != &world || !l.nodes) {
        l.nodes = &const_cast<World&>(world).service<UiNodes>();
        l.world = &world;
    }
    return *l.nodes;
}

void UiNodes::release(const Object& object) {
    auto it = nodes_.find(&object);
    if (it != nodes_.end() && it->second.empty()) nodes_.erase(it);
}

}  // namespace qv
