#pragma once
// The font library the texts of a world lay out with. By default every world
// shares one library (fonts load once per process); a host or test may hand
// in its own.

#include <memory>

#include "platform/scene/world_service.h"

namespace qv {

class FontLibrary;
class World;

class UiFonts : public WorldService {
  public:
    explicit UiFonts(World&) {}

    FontLibrary& library();
    void setLibrary(std::shared_ptr<FontLibrary> library) { library_ = std::move(library); }

  private:
    std::shared_ptr<FontLibrary> library_;
};

}  // namespace qv
