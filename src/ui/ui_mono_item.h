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
#include "ui/message_box_shortcuts.h"

namespace qv {
class CanvasGroup;
class LayoutElement;
class RectTransform;
class Template;
}  // namespace qv

namespace qv::game {

class UIMonoItem : public Component, public MessageBoxShortcuts {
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
    void SetSize(glm::vec2 value);
    virtual bool Gray() const { return bGray; }
    virtual void SetGray(bool value);
    virtual bool IsWaitingRequestReturn() const { return false; }
    virtual bool IsLayoutElement();
    virtual std::shared_ptr<const Template> PrefabInstance();
    virtual void DestroyPrefabInstance();
    static void DestroyAllPrefabInstance();

    RectTransform* rectTransform();
    LayoutElement* layoutElement();
    CanvasGroup* _CanvasGroup();
    // The component's own object, or none once it is destroyed.
    Object* SelfObject() const;

    virtual Object* CreateItem(Object* Parent, std::string_view name);
    virtual void SetObject(Object* in_self, Object* Parent, std::string_view name);

    void SetActive(bool active);
    virtual void Show();
    virtual void Hide();
    bool NeedShow() const;
    void Fade(std::function<void()> callback = {});
    virtual void Close();
    Object* Control(std::string_view name, bool IncludeInactive = true) const;
    static Object* Control(std::string_view name, Object* parent, bool IncludeInactive = true);
    void SetName(std::string_view name);
    static void SetGray(Object* target, bool bGray);

  protected:
    // Looks up and stores child references while a template is authored; not run in the game.
    virtual bool InitializeInEditor() { return true; }
    // The base marks the item initialized.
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

  private:
    static Object* createObject(Object* Parent, std::string_view PrefabName, std::string_view name);
    void refreshData();
};

}  // namespace qv::game
