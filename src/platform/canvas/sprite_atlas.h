#pragma once
// Sprites packed into shared texture pages, so the UI that uses them batches
// into few draws. Loaded from a folder of PNG files: each file is a sprite
// named after its file (without ".png"); an optional sidecar next to it,
// "<name>.sprite", gives its 9-slice borders and pivot, one setting a line:
//
//   # the rounded card
//   border 24 24 24 24     left bottom right top, texels
//   pivot 0.5 0.5
//   ppu 1                  texels per canvas unit
//
// Every sprite gets a margin of its own edge texels copied outwards, so
// filtering never picks up a neighbour.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas/sprite.h"

namespace qv {

class Texture;

struct SpriteSettings {
    glm::vec4 border{0};
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 1;
};

// Reads a sidecar's text; unknown lines are warned about and skipped.
SpriteSettings parseSpriteSettings(std::string_view text, std::string_view source = "");

class SpriteAtlas {
  public:
    struct Source {
        std::string name;
        std::shared_ptr<Texture> image;  // RGBA with CPU pixels
        SpriteSettings settings;
    };

    // Packs the images into pages of at most pageSize texels square.
    static std::shared_ptr<SpriteAtlas> pack(std::vector<Source> sources, int pageSize = 2048);
    // Every PNG in the folder and its subfolders, named by its path without the
    // extension ("ui/card"), with its sidecar; none when the folder cannot be read.
    static std::shared_ptr<SpriteAtlas> loadFolder(const std::string& folder, int pageSize = 2048);

    std::shared_ptr<const Sprite> find(std::string_view name) const;
    std::vector<std::string> names() const;
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

  private:
    std::vector<std::shared_ptr<Texture>> pages_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
};

// One PNG as a sprite of its own texture, with its sidecar if there is one.
std::shared_ptr<Sprite> loadSprite(const std::string& pngPath);

}  // namespace qv
