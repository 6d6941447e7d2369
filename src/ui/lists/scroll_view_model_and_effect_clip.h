#pragma once
// Hides 3D models and particle effects inside a scroll view outside the view's
// vertical extent: their materials switch to the clipping variant of their
// shader (named like it with "ScrollViewClip" after it) where one exists, and
// every material receives the view's rectangle as the vector "_Area"
// (xmin, ymin, xmax, ymax in world units; clipping is vertical only).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/anim/particle_system.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/component_ref.h"
#include "platform/scene/routine.h"

namespace qv::game {

class ScrollViewModelAndEffectClip : public Component {
  public:
    static constexpr const char* kClipSuffix = "ScrollViewClip";

    Ref<RectTransform> scrollViewArea;

    // One frame later: switches the shaders (when asked) and passes the area.
    void GetArea(bool needSetAllShader = false);
    void SetShaderAndSetArea(Object* obj);
    void SetAllShader();
    void SetShader(Object* obj);
    glm::vec4 CalculateArea(glm::vec3 position, glm::vec2 pivot) const;

    glm::vec4 area() const { return area_; }
    std::size_t waitingMaterials() const { return modelMaterials.size(); }

    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  private:
    Routine areaPass(bool needSetAllShader);
    void switchUnder(Object& root);

    Ref<Canvas> mCanvas;
    float m_canvasScale = 1;
    float mWidth = 0, mHeight = 0;
    glm::vec4 area_{0};
    // The renderers whose materials wait for the next area pass (held weakly:
    // a model may go before the pass).
    struct WaitingMaterial {
        Ref<MeshRenderer> mesh;
        Ref<ParticleSystem> particles;
    };
    std::vector<WaitingMaterial> modelMaterials;
};

}  // namespace qv::game
