/*
 * Shows one child of the object at a time and switches between them on messages. onCreate records
 * the children's ids in order and subscribes, OnLevelStart goes back to the first child, and
 * OnChangeColorAction steps on; both end in showOnly, with index as the shared state.
 */
#include "level/scenery/scene_action_behavior.h"

#include "core/game_context.h"
#include "core/game_log.h"
#include "core/messages.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace qv::game {

void SceneActionBehavior::onCreate() {
    children.clear();
    for (Object* child : object().children()) children.push_back(child->id());
    if (!GameContext::exists()) return;
    GlobalFunc::addListener<&SceneActionBehavior::OnChangeColorAction>(
        EMessageType::ChangeColorAction, kNoFilter, this);
    GlobalFunc::addListener<&SceneActionBehavior::OnLevelStart>(EMessageType::LevelStart, kNoFilter,
                                                                this);
}

void SceneActionBehavior::onDestroy() {
    // The listeners hold this object's address, so they have to go before it does.
    if (!GameContext::exists()) return;
    GlobalFunc::removeListener<&SceneActionBehavior::OnChangeColorAction>(
        EMessageType::ChangeColorAction, kNoFilter, this);
    GlobalFunc::removeListener<&SceneActionBehavior::OnLevelStart>(EMessageType::LevelStart,
                                                                   kNoFilter, this);
}

void SceneActionBehavior::showOnly(int shown) {
    // A child that no longer exists is skipped but keeps its place, so the other indices do not
    // shift.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (Object* child = world().get(children[i]))
            child->setActive(static_cast<int>(i) == shown);
}

// The counts go to the debug log: they follow the chart, they are no fault.
void SceneActionBehavior::OnLevelStart() {
    index = 0;
    GameLog::Debug("{0}", children.size());
    showOnly(index);
}

void SceneActionBehavior::OnChangeColorAction() {
    // Without children the remainder below would divide by zero.
    if (children.empty()) return;
    // Three children show in the order 0, 1, 2, 0.
    index = (index + 1) % static_cast<int>(children.size());
    GameLog::Debug("index:          {0}", index);
    showOnly(index);
}

}  // namespace qv::game
