#pragma once
// The sprites templates may name: atlases added at start-up, searched in
// the order they were added.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/world_service.h"

namespace qv {

class SpriteAtlas;
class World;
struct Sprite;

class UiSprites : public WorldService {
  public:
    explicit UiSprites(World&) {}

    void add(std::shared_ptr<SpriteAtlas> atlas);
    std::shared_ptr<const Sprite> find(std::string_view name) const;

  private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
};

}  // namespace qv
