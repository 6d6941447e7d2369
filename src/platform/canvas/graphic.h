#pragma once
// Base of everything a canvas draws: a colour, a texture, a mesh in the
// object's rectangle and whether touches can hit it. The canvas above builds
// the mesh when it draws; the colour is multiplied by the tint that widget
// transitions animate and by the alpha of the canvas groups above.

#include <memory>
#include <string>

#include "platform/base/color.h"
#include "platform/canvas/layout_provider.h"
#include "platform/canvas/ui_event.h"
#include "platform/canvas/ui_mesh.h"
#include "platform/scene/component.h"

namespace qv {

class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component, public LayoutWatch {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    // A material of the owner's; none: the canvas's own for the texture.
    std::shared_ptr<Material> material;
    // Multiplies the colour; button and toggle transitions drive it.
    Color tint = Color::white();

    // Raised at the frame's layout pass after the rectangle's size changed or
    // setVerticesDirty() was called.
    UiEvent<> onVerticesDirty;

    RectTransform& rectTransform() const;
    // The nearest canvas on or above the object.
    Canvas* canvas() const;

    virtual std::shared_ptr<Texture> mainTexture() const;
    // "ui" for pictures, "text" for coverage atlases.
    virtual const char* shaderName() const { return "ui"; }
    // Builds the mesh in local space, modifiers on the object applied.
    void buildMesh(UiMesh& out);
    void setVerticesDirty() { verticesDirty_ = true; }
    // Fades the tint towards `target` over `seconds` of unscaled time.
    void crossFadeTint(const Color& target, float seconds);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onStep() override;
    bool pollLayoutChange() override;

  protected:
    // The graphic's own triangles, in local space.
    virtual void populateMesh(UiMesh& mesh) = 0;
    // True when a layout input of this graphic (preferred size) changed.
    virtual bool layoutInputsChanged() { return false; }
    void copyGraphicFields(Graphic& to) const;

  private:
    unsigned lastSizeVersion_ = 0;
    bool verticesDirty_ = false;
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
};

}  // namespace qv
