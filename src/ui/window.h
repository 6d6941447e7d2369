#pragma once
// Windows: every screen, panel and dialog is a class that passes itself to
// Window<T> (class ShopWnd : public Window<ShopWnd>). The base gives each
// class one instance at a time (Instance(), made on demand and replaced once
// its window is gone), loads the class's template "ui/<PrefabName>" once,
// makes it under the UI root's layer canvas that the class chooses, registers
// the open window with WindowManager, places the dim and blur backdrops and
// moves the role of the active window, calling the class's hooks at fixed
// points of each step.
//
// A window is a plain object, not a component: from Open to Close it owns one
// instance of its template, the window object. Its routines and tweens run on
// the UI root's component and die with the window (lifetime()).
//
// The template's name is the class's own name unless the class declares
//   static constexpr WindowPrefabAttribute WindowPrefab{"ChristmasDescWnd"};

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/game_context.h"
#include "platform/scene/lifetime.h"
#include "platform/scene/object.h"
#include "platform/scene/object_id.h"
#include "platform/scene/routine.h"
#include "ui/message_box_shortcuts.h"
#include "ui/window_class_statics.h"
#include "ui/window_style.h"

namespace qv {
class Canvas;
class CanvasGroup;
class Object;
}  // namespace qv

namespace qv::game {

// The view of an open window that the registry and the backdrops use.
class IWindow : public std::enable_shared_from_this<IWindow> {
  public:
    virtual ~IWindow() = default;

    virtual Object* WndObject() const = 0;
    virtual const std::string& PrefabName() const = 0;
    virtual bool Visible() const = 0;
    virtual bool CanBeActiveWindow() const = 0;
    virtual bool CloseByClickBackground() const = 0;
    virtual WindowStyle& WinStyle() = 0;
    virtual const WindowStyle& WinStyle() const = 0;
    virtual ECanvasLayer CanvasLayer() const = 0;
    virtual Canvas* OwnCanvas() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Active() = 0;
    virtual void Deactive() = 0;

    // The window's class: the registry keeps at most one window of a class.
    virtual std::type_index WindowClass() const = 0;
    // The class's own name ("ShopWnd"), for first-show keys and logs.
    virtual const std::string& ClassName() const = 0;
};

// The drawing-order key of an open window: layer, then the sorting order of
// its canvas, then its object's sibling index. Windows without an object or a
// canvas sort first.
struct WindowOrderKey {
    int placed = 0;  // 0: no object or canvas
    int layer = 0;
    int sortingOrder = 0;
    int siblingIndex = 0;
    friend auto operator<=>(const WindowOrderKey&, const WindowOrderKey&) = default;
};
WindowOrderKey windowOrderKey(const IWindow& window);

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

template <class T>
class Window : public WindowBase {
  public:
    // The class's instance: a new one whenever the last one has no window object.
    static std::shared_ptr<T> Instance() {
        auto& s = statics();
        if (s.msInstance && !s.msInstance->WndObject()) s.msInstance.reset();
        if (!s.msInstance) {
            std::lock_guard lock(s.syncRoot);
            if (!s.msInstance) s.msInstance = std::shared_ptr<T>(new T());
        }
        return s.msInstance;
    }
    // The window is open. Never makes an instance.
    static bool Exist() {
        if (!GameContext::exists()) return false;
        auto& s = statics();
        return s.msInstance && s.msInstance->WndObject();
    }
    static const std::vector<std::shared_ptr<IWindow>>& AllWindows();

  protected:
    Window() : WindowBase(typeid(T), prefabOf()) {}

  private:
    WindowClassStatics& classStatics() const final { return statics(); }
    static WindowStatics<T>& statics() {
        return GameContext::current().statics<WindowStatics<T>>(typeid(WindowStatics<T>));
    }
    static std::string_view prefabOf() {
        if constexpr (requires { T::WindowPrefab.prefabName; })
            return T::WindowPrefab.prefabName;
        else
            return {};
    }
};

}  // namespace qv::game

#include "ui/window_manager.h"

template <class T>
const std::vector<std::shared_ptr<qv::game::IWindow>>& qv::game::Window<T>::AllWindows() {
    return WindowManager::AllWindows();
}
