/*
 * Holds on to its object's rectangle from creation and logs the height on request, for one probe
 * or for a whole world.
 */
#include "ui/layout/test_size.h"

#include <vector>

#include "core/game_log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

void TestSize::onCreate() {
    refRect = RectTransform::find(&object());
}

void TestSize::LogHeight() const {
    if (RectTransform* r = refRect.get()) GameLog::Info("{}", r->rect().size.y);
}

void TestSize::OnDebugKey(World& world, std::string_view key) {
    if (key != "W" && key != "w") return;
    // One list serves all roots, which relies on the search appending to it.
    std::vector<TestSize*> probes;
    for (Object* root : world.roots()) root->getComponentsInChildren(probes, false);
    for (const TestSize* probe : probes) probe->LogHeight();
}

// The rectangle is not carried over, since it belongs to this object; a clone finds its own in
// onCreate.
std::unique_ptr<Component> TestSize::clone() const {
    return std::make_unique<TestSize>();
}

}  // namespace qv::game
