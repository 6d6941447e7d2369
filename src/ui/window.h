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

#include <memory>
#include <string_view>
#include <vector>

#include "core/game_context.h"
#include "ui/window_base.h"
#include "ui/window_class_statics.h"

namespace qv::game {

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
