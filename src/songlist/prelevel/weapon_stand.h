#pragma once
// A weapon shown in a UI frame through the item icon: its 3D model, drawn by
// the frame's canvas so that a list's mask cuts it at the list's edges like
// any picture. A weapon the package has no model for shows the frame's child
// "Icon" instead, with a warning naming the weapon.

#include "platform/scene/object_id.h"

namespace qv {
class Object;
}

namespace qv::game {

class UIBaseIcon;
class WeaponData;

class WeaponStand {
  public:
    // Shows the weapon in frame at `width` reference px (the icon is made
    // under the frame on the first call).
    void Show(Object& frame, const WeaponData& weapon, float width);
    // The model shown, or none while the icon stands in.
    Object* model() const;
    UIBaseIcon* icon() const;

  private:
    ObjectId icon_;
};

}  // namespace qv::game
