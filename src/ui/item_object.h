#pragma once
// What UIItem and UIMonoItem do alike around their object: the data that
// initializes once and refreshes every time, the size, the grey look, show,
// hide, fade and close, their hooks, and the lookups of the object's parts.
// Item supplies SelfObject() and PrefabName().

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/vec2.hpp>

#include "core/game_log.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/object.h"
#include "ui/ui_control.h"
#include "ui/ui_item_ops.h"

namespace qv {
class Template;
}

namespace qv::game {

template <class Item>
class ItemObject {
  public:
    virtual bool Gray() const { return bGray; }
    virtual void SetGray(bool value) { setGrayLook(value); }
    virtual bool IsWaitingRequestReturn() const { return false; }
    // Whether the object has a layout element (none is added).
    virtual bool IsLayoutElement() { return hasLayoutElement(); }
    virtual std::shared_ptr<const Template> PrefabInstance() = 0;
    virtual void DestroyPrefabInstance() = 0;
    virtual Object* CreateItem(Object* Parent, std::string_view name) = 0;
    virtual void SetObject(Object* in_self, Object* Parent, std::string_view name) = 0;
    virtual void Show() { showObject(); }
    virtual void Hide() { hideObject(); }
    // Runs OnClose and destroys the object.
    virtual void Close() { closeObject(); }

    // Data: the first assignment initializes the item; every one refreshes it.
    const std::any& Data() const { return mData; }
    template <class V>
    const V* DataAs() const {
        return std::any_cast<V>(&mData);
    }
    template <class V>
    void SetData(V value) {
        bool same = false;
        if constexpr (std::equality_comparable<V>)
            if (const V* held = std::any_cast<V>(&mData)) same = *held == value;
        if (!same) mData = std::move(value);
        refreshData();
    }

    glm::vec2 Size() const { return mSize; }
    // A new size goes to the rectangle and, for a layout element, to its
    // preferred size; the same size changes nothing.
    void SetSize(glm::vec2 value) {
        if (value == mSize) return;
        mSize = value;
        if (Object* o = self()) item_ops::setSize(*o, value, IsLayoutElement());
    }

    RectTransform* rectTransform() { return RectTransform::find(self()); }
    LayoutElement* layoutElement() {  // added when missing
        Object* o = self();
        return o ? &o->getOrAddComponent<LayoutElement>() : nullptr;
    }
    CanvasGroup* _CanvasGroup() {  // added when missing
        Object* o = self();
        return o ? &o->getOrAddComponent<CanvasGroup>() : nullptr;
    }

    void SetActive(bool active) {
        if (Object* o = self()) o->setActive(active);
    }
    // The object is inactive.
    bool NeedShow() const {
        Object* o = self();
        return o && !o->activeSelf();
    }
    // Fades the group alpha to 0 over ConstantData.UI_Fade_Time (0.5 s); the
    // object stays active.
    void Fade(std::function<void()> callback = {}) {
        if (Object* o = self()) item_ops::fade(*o, std::move(callback));
    }

    // A part of the item's template; a missing one is logged with the item's name.
    Object* Control(std::string_view name, bool IncludeInactive = true) const {
        return RequireControl(self(), name, IncludeInactive, item().PrefabName());
    }
    static Object* Control(std::string_view name, Object* parent, bool IncludeInactive = true) {
        return RequireControl(parent, name, IncludeInactive,
                              parent ? parent->name() : std::string());
    }
    void SetName(std::string_view name) {
        if (Object* o = self()) o->setName(std::string(name));
    }

    // The grey (locked) look on every image and text under target.
    static void SetGray(Object* target, bool bGray) { item_ops::setGray(target, bGray); }

  protected:
    ~ItemObject() = default;

    // Hooks; each returns true in the base. The base Initialize marks the
    // item initialized; an override that does not call it runs again at the
    // next Data assignment.
    virtual bool Initialize() {
        bInitialized = true;
        return true;
    }
    virtual bool OnUpdate() { return true; }
    virtual bool OnOpen() { return true; }
    virtual bool OnClose() { return true; }
    virtual bool OnShow() { return true; }
    virtual bool OnHide() { return true; }

    std::any mData;
    bool bInitialized = false;
    bool bGray = false;
    glm::vec2 mSize{0};

    void refreshData() {
        if (!bInitialized && !Initialize())
            GameLog::Warn("Failed to initialize UIItem {0}", item().PrefabName());
        OnUpdate();
    }
    void showObject() {
        Object* o = self();
        if (!o) {
            GameLog::Warn("Try to show a instance of '{0}' with no 'SelfObject'.",
                          item().PrefabName());
            return;
        }
        OnShow();
        item_ops::show(*o);
    }
    void hideObject() {
        Object* o = self();
        if (!o) return;
        OnHide();
        item_ops::hide(*o);
    }
    void closeObject() {
        OnClose();
        if (Object* o = self()) item_ops::destroy(*o, item().PrefabName());
    }
    void setGrayLook(bool value) {
        if (value == bGray) return;
        bGray = value;
        SetGray(self(), value);
    }
    bool hasLayoutElement() const {
        Object* o = self();
        return o && o->getComponent<LayoutElement>();
    }

  private:
    Item& item() { return static_cast<Item&>(*this); }
    const Item& item() const { return static_cast<const Item&>(*this); }
    Object* self() const { return item().SelfObject(); }
};

}  // namespace qv::game
