#pragma once
// Baked lighting for a scenery template that is instantiated at run time:
// the template keeps, per renderer, which lightmap it samples and where its
// patch lies in that map, and hands them back to the renderers of each new
// instance on its first frame.
//
// Our renderer draws without baked light, so the values are kept on each
// renderer (a RendererLightmap beside it) and can be read back, but they do
// not change the picture.

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"

namespace qv {
class Renderable;
}

namespace qv::game {

// The lightmap slot of one renderer of the object it sits on.
class RendererLightmap : public Component {
  public:
    Ref<Renderable> renderer;
    int lightmapIndex = -1;                     // -1: no lightmap
    glm::vec4 lightmapOffsetScale{1, 1, 0, 0};  // scale x, scale y, offset x, offset y

    std::unique_ptr<Component> clone() const override;
};

// The slot that LoadLightmap gave `renderer`, or none.
const RendererLightmap* lightmapOf(const Renderable& renderer);

struct RendererInfo {
    Ref<Renderable> renderer;  // none: the entry leaves its renderer alone
    int lightmapIndex = -1;
    glm::vec4 lightmapOffsetScale{1, 1, 0, 0};
};

class PrefabLightmapData : public Component {
  public:
    // Entries a template may write: renderer<i>, lightmapIndex<i> and
    // lightmapOffsetScale<i> for i below this.
    static constexpr std::size_t kMaxEntries = 32;

    std::vector<RendererInfo> rendererList;

    // The entry i, added (with the entries before it) when missing.
    RendererInfo& entry(std::size_t i);

    // Gives the renderers under this object, in hierarchy order and inactive
    // ones included, the stored entries of the same index.
    void LoadLightmap();

    void onStart() override;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace qv::game
