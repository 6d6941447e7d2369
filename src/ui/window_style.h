#pragma once
// The small vocabulary every window uses: the layer canvas a window lives on
// (ECanvasLayer, higher values drawn above lower ones), the render sorting
// layers of those canvases (ESortingLayer) and the window's companion flags
// (WindowStyle): which backdrop stands behind it and whether the currency bar,
// the back button and the main menu show with it.

#include <cstdint>
#include <string_view>

namespace qv::game {

enum class ECanvasLayer : int {
    MainDisable = 0,  // parked objects of the song list; no window
    Main = 1,         // backdrops and items made without a parent; no window
    SubWindow = 2,    // the default layer of windows
    Popup = 3,
    MessageBox = 4,  // dialogs and pop-ups
    Common = 5,      // loading screens and the common items
    Guide = 6,       // notices, hints, the touch mask, tap effects
    unknown = 7,     // no canvas
};

// Names equal the render sorting layers the layer canvases draw on.
enum class ESortingLayer : int {
    Default = 0,
    SubWindow = 1,
    Popup = 2,
    MessageBox = 3,
    Common = 4,
    Guide = 5,
};
std::string_view sortingLayerName(ESortingLayer layer);
// Makes the sorting layers above known to the renderer (once, at start-up,
// before any template names them).
void defineUiSortingLayers();

// Object layers of the UI: the UI camera draws kUiLayer; content moved to
// kCoveredUiLayer (below the dim backdrop, a hidden 3D icon) is neither drawn
// nor touched. kGuiLayer is the one layer a window with CullingMask keeps.
inline constexpr int kUiLayer = 5;
inline constexpr int kGuiLayer = 8;
inline constexpr int kCoveredUiLayer = 10;

class WindowStyle {
  public:
    static constexpr int KeepOriginal = 1;
    static constexpr int ShowResources = 2;
    static constexpr int Background = 4;
    static constexpr int Return = 8;
    static constexpr int MainMenu = 16;
    static constexpr int CullingMask = 32;
    static constexpr int HideResources = 64;
    static constexpr int InRootLayer = 128;
    static constexpr int BackgroundBlur = 256;
    static constexpr int HideProfile = 512;
    static constexpr int IgnoreBlur = 1024;

    WindowStyle() = default;
    explicit WindowStyle(int in_option) : option(in_option) {}

    // True when the style and in_option share any flag.
    bool Contains(int in_option) const { return (option & in_option) != 0; }
    bool IsEmpty() const { return option == 0; }
    void Clear() { option = 0; }

    // A new style with the flags added (or taken away); the operand stays.
    friend WindowStyle operator+(const WindowStyle& lVal, int rVal) {
        return WindowStyle(lVal.option | rVal);
    }
    friend WindowStyle operator-(const WindowStyle& lVal, int rVal) {
        return WindowStyle(lVal.option & (0x0FFFFFFF - rVal));
    }

    int option = 0;
};

}  // namespace qv::game
