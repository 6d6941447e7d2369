/*
 * Finds, instantiates and attaches the templates of component items, sharing one template cache
 * per game context. PrefabInstance and object creation both fill that cache by name, and the
 * Destroy calls only drop its entries. Creation settles the parent, goes through the cache to
 * instantiateUi, and gives null as soon as a step yields nothing.
 */
#include "ui/ui_mono_item.h"

#include <string>
#include <unordered_map>

#include "core/game_context.h"
#include "core/game_log.h"
#include "platform/base/log.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "ui/ui_control.h"
#include "ui/ui_item.h"
#include "ui/ui_item_ops.h"
#include "ui/ui_templates.h"

namespace qv::game {
namespace {

// Separate from the plain items' map.
struct MonoItemStatics {
    item_ops::TemplateCache ItemPrefab;
};

MonoItemStatics& monoStatics() {
    return GameContext::current().statics<MonoItemStatics>(typeid(MonoItemStatics));
}

}  // namespace

std::shared_ptr<const Template> UIMonoItem::GetObject(std::string_view prefabName) {
    return item_ops::cachedTemplate(monoStatics().ItemPrefab, std::string(prefabName));
}

Object* UIMonoItem::createObject(Object* Parent, std::string_view PrefabName,
                                 std::string_view name) {
    // Filled in before the lookup, so that a warning about a missing template can name the canvas
    // that would have been used.
    if (!Parent) Parent = item_ops::mainCanvasObject();
    auto prefab =
        item_ops::cachedTemplate(monoStatics().ItemPrefab, std::string(PrefabName), Parent);
    if (!prefab) return nullptr;
    Object* made = instantiateUi(*prefab, Parent);
    if (!made) return nullptr;
    made->setName(std::string(name.empty() ? PrefabName : name));
    return made;
}

std::shared_ptr<const Template> UIMonoItem::PrefabInstance() {
    return GetObject(PrefabName());
}

void UIMonoItem::DestroyPrefabInstance() {
    // The next lookup of this name loads the template again; a caller still holding the shared
    // pointer keeps the old one alive.
    monoStatics().ItemPrefab.erase(PrefabName());
}

void UIMonoItem::DestroyAllPrefabInstance() {
    monoStatics().ItemPrefab.clear();
}

Object* UIMonoItem::SelfObject() const {
    // The component is tested first, so object() is not touched once the component itself is
    // destroyed.
    if (destroyed() || object().destroyed()) return nullptr;
    return &object();
}

Object* UIMonoItem::CreateItem(Object* Parent, std::string_view name) {
    return createObject(Parent, PrefabName(), name);
}

void UIMonoItem::SetObject(Object* in_self, Object* Parent, std::string_view name) {
    if (!in_self) {
        log::warn("'In_self' is null, no SelfObject will be set for {}", PrefabName());
        return;
    }
    item_ops::attach(*in_self, Parent, name);
}

}  // namespace qv::game
