#pragma once
// Which way the UI of a world reads. In a right-to-left language horizontal
// rows of a layout group run from the right, and texts set to start at the
// left edge start at the right one. The game sets it with the language.

#include "platform/scene/world_service.h"

namespace qv {

class World;

class UiDirection : public WorldService {
  public:
    explicit UiDirection(World&) {}

    bool rightToLeft = false;
};

}  // namespace qv
