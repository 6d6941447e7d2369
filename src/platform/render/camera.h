#pragma once
// A camera component. Screen points are in target pixels with the origin at
// the bottom left and z the distance in front of the camera (world units).

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace qv {

class Texture;

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

class Camera : public Component {
  public:
    bool orthographic = false;
    float fieldOfView = 60;                   // vertical, degrees
    float orthographicSize = 5;               // half the view height, world units
    float nearClip = 0.3f;                    // world units
    float farClip = 1000;                     // world units
    float depth = 0;                          // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xffffffffu;  // bit n: layer n is drawn
    CameraClear clear = CameraClear::Sky;
    Color background = Color(0.1f, 0.1f, 0.15f, 1);
    glm::vec4 viewport{0, 0, 1, 1};          // normalized x, y, width, height
    bool fog = true;                         // the scene's fog applies (UI cameras turn it off)
    std::shared_ptr<Texture> targetTexture;  // none: the screen
    // The game's main camera (Renderer::mainCamera); without one marked, the
    // screen camera with the lowest depth.
    bool isMain = false;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;

    // Conversions against a target of the given size in pixels (the screen by default).
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 targetSize) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& screen, glm::vec2 targetSize) const;
    Ray screenPointToRay(const glm::vec2& screen, glm::vec2 targetSize) const;

    // Width over height of this camera's part of a target of the given size.
    float aspect(glm::vec2 targetSize) const;

    void onEnable() override;
    void onDisable() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv
