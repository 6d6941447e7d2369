#pragma once
// The blur backdrop: one object (template "ui/BackgroundBlurWnd") showing a
// blurred capture of the screen behind a window whose style holds
// BackgroundBlur (the pause and revive windows), from open or show to close
// or hide, or until another window without BackgroundBlur or IgnoreBlur opens.

namespace qv {
class Camera;
class Object;
}  // namespace qv

namespace qv::game {

class BackgroundBlurWnd {
  public:
    BackgroundBlurWnd() = delete;

    // The backdrop object, made on first use and placed at every read: under
    // the Main canvas, drawn below everything else there.
    static Object* BackgroundBlur();
    static bool Visible();
    // Shows with a fresh capture through the blur camera, or hides and drops it.
    static void SetVisible(bool visible);
    // blurCamera := cam (none: the default), then SetVisible(show).
    static void Locate(bool show, Camera* cam);
};

}  // namespace qv::game
