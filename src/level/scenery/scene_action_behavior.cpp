#include "level/scenery/scene_action_behavior.h"

#include "core/game_context.h"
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
    if (!GameContext::exists()) return;
    GlobalFunc::removeListener<&SceneActionBehavior::OnChangeColorAction>(
        EMessageType::ChangeColorAction, kNoFilter, this);
    GlobalFunc::removeListener<&SceneActionBehavior::OnLevelStart>(EMessageType::LevelStart,
                                                                   kNoFilter, this);
}

void SceneActionBehavior::showOnly(int shown) {
    for (std::size_t i = 0; i < children.size(); ++i)
        if (Object* child = world().get(children[i]))
            child->setActive(static_cast<int>(i) == shown);
}

void SceneActionBehavior::OnLevelStart() {
    index = 0;
    showOnly(index);
}

void SceneActionBehavior::OnChangeColorAction() {
    if (children.empty()) return;
    index = (index + 1) % static_cast<int>(children.size());
    showOnly(index);
}

}  // namespace qv::game
