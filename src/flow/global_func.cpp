// The facade's pieces that stand on the song library.

#include "flow/global_func.h"

#include "core/game_context.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "songlist/library/level_wnd.h"

namespace qv::game::GlobalFunc {

// The copy is made in the current game's world. It is named only if instantiation succeeded;
// otherwise the caller receives null and must check for it.
Object* DuplicatePrefab(const Template& prefab, const std::string& name, Object* parent) {
    Object* copy = prefab.instantiate(GameContext::current().world(), parent);
    if (copy) copy->setName(name);
    return copy;
}

void SetToChrisUnlockPos(int chrisIndex) {
    if (Window<LevelWnd>::Exist()) LevelWnd::Instance()->SetChrismasUnlockPosition(chrisIndex);
}

}  // namespace qv::game::GlobalFunc
