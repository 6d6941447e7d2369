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
#include "ui/item_object.h"
#include "ui/message_box_shortcuts.h"

namespace qv {
class CanvasGroup;
class LayoutElement;
class Object;
class RectTransform;
class Template;
}  // namespace qv

namespace qv::game {

class UIItem : public ItemObject<UIItem>,
               public MessageBoxShortcuts,
               public std::enable_shared_from_this<UIItem> {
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

    void ClearData() {
        mData.reset();
        refreshData();
    }

    std::shared_ptr<const Template> PrefabInstance() override;
    void DestroyPrefabInstance() override;
    static void DestroyAllPrefabInstance();

    Object* SelfObject() const;

    Object* CreateItem(Object* Parent, std::string_view name) override;
    void SetObject(Object* in_self, Object* Parent, std::string_view name) override;

    // Callbacks bound to this die with the item.
    const Lifetime& lifetime() const { return lifetime_; }
    // Runs a routine on the UI root's component while the item lives.
    RoutineHandle StartCoroutine(Routine routine);

    void* tag = nullptr;  // free for the owner

  protected:
    UIItem() = default;

    ObjectId self;

  private:
    Lifetime lifetime_;
};

}  // namespace qv::game
