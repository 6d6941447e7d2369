#pragma once
// The dim backdrop: one object (template "ui/BackgroundExtWnd") that stands
// directly below the topmost visible window whose style holds Background. It
// darkens what lies below, takes the taps meant for it, and moves the content
// below it to the covered layer with its raycasters off, so that the UI
// camera neither draws it nor lets it take a touch. Whatever it covered gets
// its layer and raycasters back as soon as the backdrop moves away or hides.
// Under a dialog, the common items otherwise drawn above it (currency bar,
// bottom menu, back button) draw below its shade and take no touch either.

#include <memory>
#include <vector>

#include "platform/scene/object_id.h"

namespace qv {
class CanvasGroup;
class Object;
struct PointerEventData;
}  // namespace qv

namespace qv::game {

class IWindow;

class BackgroundExtWnd {
  public:
    BackgroundExtWnd() = delete;

    // The backdrop object, made under the Main canvas on first use.
    static Object* ExtBackground();
    // Its group alpha.
    static qv::CanvasGroup* GroupAlpha();
    static bool Visible();
    // true: active at alpha 1; false: inactive.
    static void SetVisible(bool visible);
    static std::shared_ptr<IWindow> LastReferenceWindow();
    static void SetLastReferenceWindow(const std::shared_ptr<IWindow>& window);

    // Places the backdrop below the topmost visible Background window at or
    // above index `depth` of the registry, or hides it.
    static void Locate(int depth = 0);
    static void OnClick(PointerEventData& eventData);
    // Shows or hides, faded over `duration` s after `delay` s.
    static void PlayVisiable(bool visiable, float duration, float delay);
    // The first visible Background window from the bottom that is not the last reference.
    static std::shared_ptr<IWindow> GetPrevRefWindow();
    static void FadeVisiable(float duration, float delay);

    // Objects the backdrop now covers (moved to the covered layer), for tests.
    static std::vector<ObjectId> Covered();
};

}  // namespace qv::game
