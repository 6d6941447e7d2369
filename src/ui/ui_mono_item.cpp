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
    std::unordered_map<std::string, std::shared_ptr<const Template>> ItemPrefab;
};

MonoItemStatics& monoStatics() {
    return GameContext::current().statics<MonoItemStatics>(typeid(MonoItemStatics));
}

}  // namespace

std::shared_ptr<const Template> UIMonoItem::GetObject(std::string_view prefabName) {
    auto& map = monoStatics().ItemPrefab;
    std::string name(prefabName);
    if (auto it = map.find(name); it != map.end() && it->second) return it->second;
    auto prefab = loadUiTemplate(name);
    if (!prefab) {
        log::error("Can not load prefab: {}", name);
        return nullptr;
    }
    map[name] = prefab;
    return prefab;
}

Object* UIMonoItem::createObject(Object* Parent, std::string_view PrefabName,
                                 std::string_view name) {
    if (!Parent) Parent = item_ops::mainCanvasObject();
    auto prefab = GetObject(PrefabName);
    if (!prefab) return nullptr;
    Object* made = instantiateUi(*prefab, Parent);
    if (!made) return nullptr;
    made->setName(std::string(name.empty() ? PrefabName : name));
    return made;
}

bool UIMonoItem::Initialize() {
    bInitialized = true;
    return true;
}

void UIMonoItem::refreshData() {
    if (!bInitialized && !Initialize())
        GameLog::Warn("Failed to initialize UIItem {0}", PrefabName());
    OnUpdate();
}

void UIMonoItem::SetSize(glm::vec2 value) {
    if (value == mSize) return;
    mSize = value;
    if (Object* o = SelfObject()) item_ops::setSize(*o, value, IsLayoutElement());
}

void UIMonoItem::SetGray(bool value) {
    if (value == bGray) return;
    bGray = value;
    SetGray(SelfObject(), value);
}

void UIMonoItem::SetGray(Object* target, bool gray) {
    item_ops::setGray(target, gray);
}

bool UIMonoItem::IsLayoutElement() {
    Object* o = SelfObject();
    return o && o->getComponent<LayoutElement>();
}

std::shared_ptr<const Template> UIMonoItem::PrefabInstance() {
    return GetObject(PrefabName());
}

void UIMonoItem::DestroyPrefabInstance() {
    monoStatics().ItemPrefab.erase(PrefabName());
}

void UIMonoItem::DestroyAllPrefabInstance() {
    monoStatics().ItemPrefab.clear();
}

RectTransform* UIMonoItem::rectTransform() {
    return RectTransform::find(SelfObject());
}

LayoutElement* UIMonoItem::layoutElement() {
    Object* o = SelfObject();
    return o ? &o->getOrAddComponent<LayoutElement>() : nullptr;
}

CanvasGroup* UIMonoItem::_CanvasGroup() {
    Object* o = SelfObject();
    return o ? &o->getOrAddComponent<CanvasGroup>() : nullptr;
}

Object* UIMonoItem::SelfObject() const {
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

void UIMonoItem::SetActive(bool active) {
    if (Object* o = SelfObject()) o->setActive(active);
}

void UIMonoItem::Show() {
    Object* o = SelfObject();
    if (!o) {
        GameLog::Warn("Try to show a instance of '{0}' with no 'SelfObject'.", PrefabName());
        return;
    }
    OnShow();
    item_ops::show(*o);
}

void UIMonoItem::Hide() {
    Object* o = SelfObject();
    if (!o) return;
    OnHide();
    item_ops::hide(*o);
}

bool UIMonoItem::NeedShow() const {
    Object* o = SelfObject();
    return o && !o->activeSelf();
}

void UIMonoItem::Fade(std::function<void()> callback) {
    if (Object* o = SelfObject()) item_ops::fade(*o, std::move(callback));
}

void UIMonoItem::Close() {
    OnClose();
    if (Object* o = SelfObject()) item_ops::destroy(*o, PrefabName());
}

Object* UIMonoItem::Control(std::string_view name, bool IncludeInactive) const {
    return FindControl(SelfObject(), name, IncludeInactive);
}

Object* UIMonoItem::Control(std::string_view name, Object* parent, bool IncludeInactive) {
    return FindControl(parent, name, IncludeInactive);
}

void UIMonoItem::SetName(std::string_view name) {
    if (Object* o = SelfObject()) o->setName(std::string(name));
}

}  // namespace qv::game
