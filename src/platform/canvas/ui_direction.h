#pragma once
// Which way the UI of a world reads. In a right-to-left language every
// rectangle takes the mirror image of its left-to-right place (see
// RectTransform), so rows and hand-placed elements read from the right, and
// texts set to start at the left edge start at the right one. The game sets it
// with the language.

#include "platform/scene/world_service.h"

namespace qv {

class World;

class UiDirection : public WorldService {
  public:
    explicit UiDirection(World& world) : world_(&world) {}

    bool rightToLeft() const { return rightToLeft_; }
    // Places every rectangle of the world anew when the direction changes.
    void setRightToLeft(bool on);

  private:
    World* world_;
    bool rightToLeft_ = false;
};

}  // namespace qv
