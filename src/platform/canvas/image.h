#pragma once
// A sprite drawn in the object's rectangle: stretched (Simple), 9-sliced with
// fixed borders (Sliced), repeated (Tiled) or partly shown (Filled: a
// horizontal or vertical bar, or a radial sweep). Reports the sprite's size
// as its preferred layout size.

#include <memory>
#include <string>

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout_provider.h"
#include "platform/canvas/sprite.h"
#include "platform/canvas/ui_rect.h"

namespace qv {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic, public LayoutProvider {
  public:
    std::shared_ptr<const Sprite> sprite;
    // A sprite of the world's UiSprites, looked up when the image is created
    // (templates name sprites this way).
    std::string spriteName;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // A sprite that points the reading way (a back arrow) is drawn mirrored
    // in a right-to-left UI.
    bool flipWithDirection = false;
    // Scales the sprite's texels per unit: 2 draws borders half as wide.
    float pixelsPerUnitMultiplier = 1;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // kept within 0..1

    // The rectangle takes the sprite's size.
    void setNativeSize();

    std::shared_ptr<Texture> mainTexture() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    void onCreate() override;
    std::unique_ptr<Component> clone() const override;

  protected:
    void populateMesh(UiMesh& mesh) override;
    bool layoutInputsChanged() override;

  private:
    void simple(UiMesh& mesh, const UiRect& r) const;
    void sliced(UiMesh& mesh, const UiRect& r) const;
    void tiled(UiMesh& mesh, const UiRect& r) const;
    void filled(UiMesh& mesh, const UiRect& r) const;
    void radial(UiMesh& mesh, const UiRect& r) const;
    bool drawnFlipped() const;
    UiRect drawingRect() const;
    float unitsPerTexel() const;

    float fillAmount_ = 1;
    bool lastFlipped_ = false;
    const Sprite* lastSprite_ = nullptr;
    glm::vec4 lastSpriteRect_{0};
};

}  // namespace qv
