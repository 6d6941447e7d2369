/*
 * Registers the tutorial components under the names templates use; a static flag turns repeated
 * calls into no-ops, so each name is defined once.
 */
#include "level/tutorial/register_tutorial_components.h"

#include "level/tutorial/tutorial_manager.h"
#include "level/tutorial/tutorial_preview.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerTutorialComponents() {
    static bool done = false;
    if (done) return;
    done = true;

    ComponentRegistry::define<TutorialManager>("TutorialManager");
    ComponentRegistry::define<TutorialPreview>("TutorialPreview");
}

}  // namespace qv::game
