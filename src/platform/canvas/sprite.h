#pragma once
// A picture inside a texture: its rectangle in texels, the borders that stay
// unscaled when the image is sliced (9-slice), its pivot and how many texels
// make one canvas unit.

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace qv {

class Texture;

struct Sprite {
    std::shared_ptr<Texture> texture;
    // x, y of the top-left texel (rows counted from the texture's top), width, height.
    glm::vec4 rect{0};
    glm::vec4 border{0};  // left, bottom, right, top, texels
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 1;
    std::string name;

    // Size in canvas units.
    glm::vec2 size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
    bool hasBorder() const { return border != glm::vec4(0); }
    // Texture coordinates of a point given as a fraction of the sprite
    // (0, 0 lower left; 1, 1 upper right).
    glm::vec2 uvAt(glm::vec2 fraction) const;
    // The whole of a texture.
    static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> texture,
                                               glm::vec4 border = glm::vec4(0));
};

}  // namespace qv
