#pragma once
// The registry of open windows: Window<T>::Open adds a window, Close removes
// it. The list is kept in drawing order (lowest first), sorted lazily when it
// is marked out of date, and names the active window: the topmost visible
// window that may be active. Scene starts close the open windows through it.
// At most one window of a class is registered.

#include <memory>
#include <typeindex>
#include <vector>

namespace qv::game {

class IWindow;

class WindowManager {
  public:
    WindowManager() = delete;

    static void Add(const std::shared_ptr<IWindow>& w);
    static void Remove(const IWindow* w);
    // Every window of exactly that class.
    static void Remove(std::type_index windowType);

    static std::shared_ptr<IWindow> ActiveWindow();
    static void Sort();
    static void SetSortingOrderDirty();
    static bool IsSortingOrderDirty();
    static const std::vector<std::shared_ptr<IWindow>>& AllWindows();

    // Closes every window but those of the classes of noCloseWnds, which stay
    // registered in their order.
    static void CloseAll(const std::vector<std::shared_ptr<IWindow>>& noCloseWnds);
    static void CloseAll();
    // Closes every window not of ExceptType; the last one of it met stays.
    static void CloseAll(std::type_index ExceptType);
    template <class T>
    static void CloseAll() {
        closeAllBut(typeid(T), true);
    }
    // Closes the first registered window of exactly that class.
    static void Close(std::type_index WindowType);
    // The first registered window of exactly class T, or none.
    template <class T>
    static std::shared_ptr<T> GetWindow() {
        for (const auto& w : AllWindows())
            if (w && typeIs(*w, typeid(T))) return std::static_pointer_cast<T>(w);
        return nullptr;
    }

  private:
    static bool typeIs(const IWindow& w, std::type_index type);
    static void closeAllBut(std::type_index keep, bool activate);
};

}  // namespace qv::game
