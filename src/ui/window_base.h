#pragma once
// The part of every window that does not depend on its class: opening under
// its layer canvas, registration, backdrops, the active-window role, fades
// and the open and close animations. Window classes derive from Window<T>
// (ui/window.h), which derives from this.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/lifetime.h"
#include "platform/scene/object.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "ui/i_window.h"
#include "ui/message_box_shortcuts.h"
#include "ui/window_class_statics.h"
#include "ui/window_style.h"

namespace qv {
class Canvas;
class CanvasGroup;
class Object;
}  // namespace qv

namespace qv::game {

struct WindowPrefabAttribute {
    std::string_view prefabName;
    constexpr std::string_view PrefabeName() const { return prefabName; }
};

// Everything of Window<T> that does not depend on T.
class WindowBase : public IWindow, public MessageBoxShortcuts {
  public:
    ~WindowBase() override;

    // IWindow: fixed here.
    Object* WndObject() const final;
    const std::string& PrefabName() const final { return prefabName_; }
    const std::string& ClassName() const final { return className_; }
    bool Visible() const final;
    WindowStyle& WinStyle() final { return mWindowStyle; }
    const WindowStyle& WinStyle() const final { return mWindowStyle; }
    Canvas* OwnCanvas() const final;
    std::type_index WindowClass() const final { return windowClass_; }
    void Open() final;
    void Active() final { OnActive(); }
    void Deactive() final { OnDeactive(); }

    // IWindow: a window class may override these.
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::SubWindow; }
    bool CanBeActiveWindow() const override { return true; }
    bool CloseByClickBackground() const override { return false; }
    void Close() override;
    void Show() override;
    void Hide() override;

    virtual bool LoadFromResources() const { return true; }
    virtual bool CheckGuide() const { return false; }
    // The first-show preference "show_<class name>_first" (1 until the first activation).
    virtual int IsFirstShow() const;
    virtual void SetIsFirstShow(int value);

    std::vector<std::shared_ptr<IWindow>>& PrevWindow() { return mPrevWindow; }
    CanvasGroup& CanvasGroupOf();  // the window object's group alpha, added when missing
    bool CanBeClosed() const { return CanBeClosed_; }

    // Opens outside the registry: no registration, backdrops or activation.
    void OpenWithOutSign();
    // Moves the window object last among its siblings and marks the
    // registry's order out of date.
    void SetAsLastSibling();
    // Inside OnClose: keeps the window open.
    void CancelClose() { CanBeClosed_ = false; }

    // Fades the window in from alpha 0 over ConstantData.UI_Fade_Time (0.5 s).
    void FadeShow();
    // Fades to alpha 0, then closes when needClose, then calls fadeOverFunc.
    virtual void FadeClose(bool needClose, std::function<void()> fadeOverFunc = {});
    // Shows every previous window again, then closes.
    virtual void GotoPrevWindow();
    // Blocks touches, scales root from 0.3 to 1 over `duration` s ("out back").
    void PlayOpenAnim(Object& root, std::function<void()> onFinished, float duration);
    // Hides the dim backdrop at once when this window is its last reference
    // and no other window wants it, then calls onComplete.
    void PlayCloseAnim(Object& root, std::function<void()> onComplete, float duration);
    // Plays the window object's animator from the start of the named state,
    // or of its default state when the name is empty. Nothing without one.
    void PlayCustomAnim(std::string_view animName);
    // Button handler of the time-out notice: quits the game.
    void OnClickedTimeOutQuit(Object* go);

    // The first object named `name` (ignoring case) among parent (the window
    // object by default) and its descendants, depth first; inactive ones too
    // unless IncludeInactive is false.
    Object* Control(std::string_view name, bool IncludeInactive = true) const;
    Object* Control(std::string_view name, Object* parent, bool IncludeInactive = true) const;

    // Callbacks bound to this lives only while the window is open.
    const Lifetime& lifetime() const { return lifetime_; }
    // Runs a routine on the UI root's component, ended when the window closes.
    RoutineHandle StartCoroutine(Routine routine);

  protected:
    WindowBase(const std::type_info& type, std::string_view prefabName);

    virtual bool OnOpen() { return true; }
    virtual bool OnClose() { return true; }
    virtual bool OnShow() { return true; }
    virtual bool OnHide() { return true; }
    virtual void OnUpdate() {}
    // Places the common items by the style and begins the analytics page;
    // overrides call the base.
    virtual void OnActive();
    // Ends the analytics page; overrides call the base.
    virtual void OnDeactive();

    virtual WindowClassStatics& classStatics() const = 0;

    WindowStyle mWindowStyle;
    std::vector<std::shared_ptr<IWindow>> mPrevWindow;
    ObjectId mWndObject;

  private:
    std::shared_ptr<const Template> lookupTemplate();
    bool instantiateUnder(Object* parent);
    void placeCommonItems();
    void placeBackdropsShown(bool openOrShow);

    std::type_index windowClass_;
    std::string className_;
    std::string prefabName_;
    bool CanBeClosed_ = true;
    Lifetime lifetime_;
};

}  // namespace qv::game
