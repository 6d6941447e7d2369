/*
 * Instantiates a template in the current game's world and passes the new root, when there is one,
 * to AdoptUiLayer.
 */
#include "ui/ui_templates.h"

#include "core/game_context.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "ui/ui_control.h"

namespace qv::game {

Object* instantiateUi(const Template& prefab, Object* parent) {
    Object* made = prefab.instantiate(GameContext::current().world(), parent);
    if (made) AdoptUiLayer(*made);
    return made;
}

}  // namespace qv::game
