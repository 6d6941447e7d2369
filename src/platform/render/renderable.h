#pragma once
// Base of every component that draws: mesh renderers, 3D text, particles,
// ribbons. A renderable under a UI canvas is drawn by that canvas, in UI order
// and clipped; the renderer's scene pass skips it.
//
// Renderables register with the world's Renderer in onEnable and leave it in
// onDisable: a subclass that overrides either calls the base first.

#include "platform/render/draw_command.h"
#include "platform/scene/component.h"

namespace qv {

class Renderable : public Component {
  public:
    // Appends this renderable's draws for the given camera. Culling by layer
    // mask is the caller's; frustum culling may be done here.
    virtual void collect(DrawContext& context) const = 0;

    // Sorting among transparent and UI draws.
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Set by a canvas that draws this renderable itself.
    bool drawnByCanvas = false;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace qv
