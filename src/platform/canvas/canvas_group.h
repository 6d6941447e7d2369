#pragma once
// Fades and locks a whole subtree of the UI: alpha multiplies down the
// hierarchy, interactable off disables every widget below, blocksRaycasts off
// lets touches pass through to what lies behind. ignoreParentGroups starts a
// fresh chain.

#include "platform/scene/component.h"

namespace qv {

class Object;

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The product of the alphas of the groups on and above the object.
    static float alphaOf(const Object& object);
    // False when a group on or above the object turns interaction off.
    static bool interactableOf(const Object& object);
    static bool blocksRaycastsOf(const Object& object);

    void onCreate() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
