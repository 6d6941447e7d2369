#pragma once
// Sub-views of the game's UI: a piece of UI inside a window or on a layer
// canvas (the currency bar, a shop card, a tab bar, a list row) bound to one
// scene object, the item's object. An item either makes its object from its
// template "ui/<PrefabName>" under a parent, or attaches to an object that
// already exists. Setting Data initializes the item once and then asks it to
// refresh. Items are plain objects, owned by whoever made them; their twin
// for component-based items is UIMonoItem.
//
// Made in two steps behind a factory, so that Initialize is the most derived
// class's:
//   auto bar = UIItem::Make<UIResourceBar>(safeArea);      // from its template
//   auto tab = UIItem::MakeOn<UITabItem>(tabObject, list); // an existing object

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/scene/lifetime.h"
#include "platform/scene/object.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "ui/message_box_shortcuts.h"

namespace qv {
class CanvasGroup;
class LayoutElement;
class Object;
class RectTransform;
class Template;
}  // namespace qv

namespace qv::game {

class UIItem : public MessageBoxShortcuts, public std::enable_shared_from_this<UIItem> {
  public:
    virtual ~UIItem();
    UIItem(const UIItem&) = delete;
    UIItem& operator=(const UIItem&) = delete;

    // Makes the item's object from its template under Parent (the Main
    // canvas when none), named `name` when given, then runs Initialize.
    template <class T, class... A>
    static std::shared_ptr<T> Make(Object* Parent, std::string_view name = {}, A&&... args) {
        auto item = std::make_shared<T>(std::forward<A>(args)...);
        item->Construct(Parent, name);
        return item;
    }
    // Attaches the item to in_self (put under Parent when it is not), then
    // runs Initialize.
    template <class T, class... A>
    static std::shared_ptr<T> MakeOn(Object* in_self, Object* Parent, std::string_view name = {},
                                     A&&... args) {
        auto item = std::make_shared<T>(std::forward<A>(args)...);
        item->ConstructOn(in_self, Parent, name);
        return item;
    }
    // The two construction steps for an item made by its owner.
    void Construct(Object* Parent, std::string_view name = {});
    void ConstructOn(Object* in_self, Object* Parent, std::string_view name = {});

    // The item class's template name.
    virtual std::string PrefabName() const = 0;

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
    void ClearData() {
        mData.reset();
        refreshData();
    }

    glm::vec2 Size() const { return mSize; }
    void SetSize(glm::vec2 value);

    virtual bool Gray() const { return bGray; }
    virtual void SetGray(bool value);
    virtual bool IsWaitingRequestReturn() const { return false; }
    virtual bool IsLayoutElement();
    virtual std::shared_ptr<const Template> PrefabInstance();
    virtual void DestroyPrefabInstance();
    static void DestroyAllPrefabInstance();

    RectTransform* rectTransform();
    LayoutElement* layoutElement();  // added when missing
    Object* SelfObject() const;
    CanvasGroup* _CanvasGroup();  // added when missing

    virtual Object* CreateItem(Object* Parent, std::string_view name);
    virtual void SetObject(Object* in_self, Object* Parent, std::string_view name);

    void SetActive(bool active);
    virtual void Show();
    virtual void Hide();
    // The object is inactive.
    bool NeedShow() const;
    // Fades the group alpha to 0 over ConstantData.UI_Fade_Time (0.5 s); the
    // object stays active.
    void Fade(std::function<void()> callback = {});
    // Runs OnClose and destroys the object.
    virtual void Close();

    Object* Control(std::string_view name, bool IncludeInactive = true) const;
    static Object* Control(std::string_view name, Object* parent, bool IncludeInactive = true);
    void SetName(std::string_view name);

    // The grey (locked) look on every image and text under target.
    static void SetGray(Object* target, bool bGray);

    // Callbacks bound to this die with the item.
    const Lifetime& lifetime() const { return lifetime_; }
    // Runs a routine on the UI root's component while the item lives.
    RoutineHandle StartCoroutine(Routine routine);

    void* tag = nullptr;  // free for the owner

  protected:
    UIItem() = default;

    // Hooks; each returns true in the base. The base Initialize marks the
    // item initialized; an override that does not call it runs again at the
    // next Data assignment.
    virtual bool Initialize();
    virtual bool OnUpdate() { return true; }
    virtual bool OnOpen() { return true; }
    virtual bool OnClose() { return true; }
    virtual bool OnShow() { return true; }
    virtual bool OnHide() { return true; }

    std::any mData;
    bool bInitialized = false;
    bool bGray = false;
    glm::vec2 mSize{0};
    ObjectId self;

  private:
    void refreshData();

    Lifetime lifetime_;
};

}  // namespace qv::game
