#pragma once
// The root of a piece of UI. A screen-space canvas sits in front of its UI
// camera at planeDistance, filling the camera's view, and takes its size from
// the screen through the canvas scaler on its object; a world-space canvas is
// placed and sized like any object.
//
// The canvas draws everything below it in hierarchy order: graphics batched
// into one dynamic mesh (consecutive draws with the same material, texture
// and clip share a draw), and the 3D renderables below it (models,
// particles), which it clips and sorts with the UI and marks drawnByCanvas so
// the scene pass leaves them alone. Each element is drawn only for cameras
// whose culling mask has its object's layer. A nested canvas draws with its
// parent unless it overrides sorting.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/canvas/ui_rect.h"
#include "platform/render/renderable.h"
#include "platform/scene/component_ref.h"

namespace qv {

class Camera;
class Material;
class Mesh;
class Texture;

enum class RenderMode { ScreenSpaceCamera, WorldSpace };

class Canvas : public Renderable {
  public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    // The UI camera: screen-space canvases stand in front of it; hit tests on
    // world-space canvases cast rays through it.
    Ref<Camera> worldCamera;
    float planeDistance = 100;  // world units in front of the camera
    bool overrideSorting = false;

    void setSortingLayerName(std::string_view name);
    std::string sortingLayerName() const;

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* parentCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting this canvas draws with: its own when root or overriding,
    // else its parent's.
    int effectiveSortingLayer() const;
    int effectiveSortingOrder() const;
    // Device pixels per canvas unit (the root's).
    float scaleFactor() const;
    // The root's rectangle size, canvas units.
    glm::vec2 size() const;
    Camera* camera() const;

    void collect(DrawContext& context) const override;
    // Size and placement, before the frame's layout.
    void prepareFrame();

    // Draw commands and vertices of the last collect, for tests and stats.
    int lastDrawCount() const { return lastDrawCount_; }
    int lastVertexCount() const { return lastVertexCount_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::unique_ptr<Component> clone() const override;

  private:
    struct MaterialEntry {
        std::unique_ptr<Material> material;
        std::uint64_t lastUsed = 0;
    };
    const Material* materialFor(const char* shader, const std::shared_ptr<Texture>& texture) const;
    Mesh& nextMesh() const;
    void placeBeforeCamera();

    float scaleFactor_ = 1;
    bool registered_ = false;
    mutable std::vector<std::unique_ptr<Mesh>> meshes_;
    mutable std::size_t meshesUsed_ = 0;
    mutable std::uint64_t meshPass_ = 0;
    mutable std::uint64_t collects_ = 0;
    mutable std::map<std::pair<std::string, const Texture*>, MaterialEntry> materials_;
    mutable int lastDrawCount_ = 0;
    mutable int lastVertexCount_ = 0;
};

}  // namespace qv
