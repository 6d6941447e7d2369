#pragma once
// What the window registry, the backdrops and the UI root know of an open
// window, whatever its class, and the order in which open windows are drawn.

#include <memory>
#include <string>
#include <typeindex>

#include "ui/window_style.h"

namespace qv {
class Canvas;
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

}  // namespace qv::game
