#pragma once
// Component sub-views: the UIItem operations for items that are components
// on their own object (song cards, song groups, item icons). They are made
// with Create<T>, which instantiates a template "ui/<PrefabName>" and returns
// its component of type T, or sit in a window's template from the start.
// Nothing runs Initialize when one is made: the first Data assignment does
// (once), unless the item class calls it itself.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "ui/item_object.h"
#include "ui/message_box_shortcuts.h"

namespace qv {
class CanvasGroup;
class LayoutElement;
class RectTransform;
class Template;
}  // namespace qv

namespace qv::game {

class UIMonoItem : public Component, public ItemObject<UIMonoItem>, public MessageBoxShortcuts {
  public:
    // Instantiates the template PrefabName under Parent (the Main canvas when
    // none), names it PrefabName (or name when given) and returns its T.
    template <class T>
    static T* Create(Object* Parent, std::string_view PrefabName, std::string_view name = {}) {
        Object* made = createObject(Parent, PrefabName, name);
        return made ? made->getComponent<T>() : nullptr;
    }
    // The template of that name, loaded once (none, logged, when missing).
    static std::shared_ptr<const Template> GetObject(std::string_view prefabName);

    virtual std::string PrefabName() const { return {}; }

    std::shared_ptr<const Template> PrefabInstance() override;
    void DestroyPrefabInstance() override;
    static void DestroyAllPrefabInstance();

    // The component's own object, or none once it is destroyed.
    Object* SelfObject() const;

    Object* CreateItem(Object* Parent, std::string_view name) override;
    void SetObject(Object* in_self, Object* Parent, std::string_view name) override;

  protected:
    // Looks up and stores child references while a template is authored; not run in the game.
    virtual bool InitializeInEditor() { return true; }

  private:
    static Object* createObject(Object* Parent, std::string_view PrefabName, std::string_view name);
};

}  // namespace qv::game
